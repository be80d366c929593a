#include "frame/Verifiable.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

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
  const Tessel::Verifiable* address = handle.get();
  EXPECT_TRUE(Tessel::Verifiable::IsValid(address));
  EXPECT_TRUE(Tessel::Verifiable::IsValidPointer(address));
  EXPECT_TRUE(Tessel::Verifiable::IsValidOrNull(address));
  handle.reset();
  // The address is freed: the check must not read it (AddressSanitizer would report it).
  EXPECT_FALSE(Tessel::Verifiable::IsValid(address));
  EXPECT_FALSE(Tessel::Verifiable::IsValidPointer(address));
}

TEST(VerifiableTest, NullRandomAndInteriorPointersAreRejectedWithoutReadingThem) {
  Handle live;
  auto* raw = static_cast<char*>(std::malloc(64));
  const Tessel::Verifiable* cases[] = {
      nullptr,
      reinterpret_cast<const Tessel::Verifiable*>(uintptr_t{1}),
      reinterpret_cast<const Tessel::Verifiable*>(uintptr_t{0xDEADBEEF0}),
      reinterpret_cast<const Tessel::Verifiable*>(raw),
      reinterpret_cast<const Tessel::Verifiable*>(reinterpret_cast<const char*>(&live) + 8),
  };
  std::free(raw);  // freed memory must not be read either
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
