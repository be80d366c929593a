#include "frame/Verifiable.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

// These tests hand freed addresses to the check on purpose: that is the input it must survive.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif

namespace {

class Handle : public Tessel::Verifiable {};

// A stricter object that can withdraw its own validity.
class Revocable : public Tessel::Verifiable {
 public:
  bool revoked = false;

 protected:
  bool IsSelf() const override { return !revoked && Verifiable::IsSelf(); }
};

TEST(VerifiableTest, LiveObjectsAreValidAndDestroyedOnesAreNot) {
  auto handle = std::make_unique<Handle>();
  // Kept as a number: what a plug-in hands back after the object is gone.
  const auto address = reinterpret_cast<uintptr_t>(handle.get());
  auto stale = [address] { return reinterpret_cast<const Tessel::Verifiable*>(address); };
  EXPECT_TRUE(Tessel::Verifiable::IsValid(stale()));
  EXPECT_TRUE(Tessel::Verifiable::IsValidPointer(stale()));
  EXPECT_TRUE(Tessel::Verifiable::IsValidOrNull(stale()));
  handle.reset();
  // The address is freed: the check must not read it (AddressSanitizer would report it).
  EXPECT_FALSE(Tessel::Verifiable::IsValid(stale()));
  EXPECT_FALSE(Tessel::Verifiable::IsValidPointer(stale()));
}

TEST(VerifiableTest, NullRandomAndInteriorPointersAreRejectedWithoutReadingThem) {
  Handle live;
  void* block = std::malloc(64);
  const auto freed = reinterpret_cast<uintptr_t>(block);
  std::free(block);  // freed memory must not be read either
  const Tessel::Verifiable* cases[] = {
      nullptr,
      reinterpret_cast<const Tessel::Verifiable*>(uintptr_t{1}),
      reinterpret_cast<const Tessel::Verifiable*>(uintptr_t{0xDEADBEEF0}),
      reinterpret_cast<const Tessel::Verifiable*>(freed),
      reinterpret_cast<const Tessel::Verifiable*>(reinterpret_cast<const char*>(&live) + 8),
  };
  for (const Tessel::Verifiable* candidate : cases) {
    EXPECT_FALSE(Tessel::Verifiable::IsValid(candidate)) << candidate;
  }
  EXPECT_TRUE(Tessel::Verifiable::IsValidOrNull(nullptr));
  EXPECT_FALSE(Tessel::Verifiable::IsValidPointer(nullptr));
}

TEST(VerifiableTest, StricterSelfTestIsConsulted) {
  Revocable object;
  EXPECT_TRUE(Tessel::Verifiable::IsValid(&object));
  object.revoked = true;
  EXPECT_FALSE(Tessel::Verifiable::IsValid(&object));
}

TEST(VerifiableTest, CopiesAreObjectsOfTheirOwn) {
  auto original = std::make_unique<Handle>();
  Handle copy(*original);
  original.reset();
  EXPECT_TRUE(Tessel::Verifiable::IsValid(&copy));
}

}  // namespace
