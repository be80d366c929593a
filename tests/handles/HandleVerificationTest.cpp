/*
 * Checks that handle verification accepts a live handle as its own kind and refuses wrong kinds,
 * stale handles and stray addresses with the Parm error. A table holds one row of function
 * pointers per handle kind and passes handles as void*, so the same loops serve all kinds without
 * knowing their types. The tests make a handle, try it with the verifiers, then retire or destroy
 * it and try again. The last test leaves the table and covers objects whose handle part is not at
 * their start.
 */
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "frame/Verifiable.h"
#include "handles/LiveHandles.h"
#include "handles/Verify.h"
#include "tests/handles/ExpectParm.h"
#include "tests/handles/TestRef.h"
#include "tests/handles/TestSelfHandle.h"

using namespace ZEKSpace;
using namespace suites_test;

namespace {

// One row per handle kind: how to make, destroy and verify a handle of it. Handles travel as
// plain addresses, the way a plug-in holds them.
struct KindCase {
  const char* name;
  HandleKind kind;
  void* (*make)();
  void (*destroy)(void*);
  void* (*verify)(void*);
  void* (*verifyOrNull)(void*);
  void (*retire)(void*);  // null for objects that are their own handles
};

// Goes through AddressBase because the void* holds that base's address. Casting straight to Object
// would skip any offset between the two and give a wrong pointer where the base is not first.
template <typename Object>
Object* ObjectAt(void* handle) {
  return static_cast<Object*>(static_cast<typename Object::AddressBase*>(handle));
}

// The verifiers are template arguments, so the lambdas capture nothing and convert to plain
// function pointers. Both verify lambdas turn the object they get back into a handle again, so a
// test can compare the result with the address it passed in.
template <typename Object, auto Plain, auto OrNull>
KindCase Case(const char* name) {
  using Handle = typename Object::Handle;
  KindCase c{name,
             Object::kKind,
             []() -> void* { return HandleOf(new Object); },
             [](void* h) { delete ObjectAt<Object>(h); },
             [](void* h) -> void* { return HandleOf(Plain(static_cast<Handle>(h))); },
             [](void* h) -> void* { return HandleOf(OrNull(static_cast<Handle>(h))); },
             nullptr};
  // Leaves the Retire call uncompiled for kinds that do not derive from RefTarget; they keep the
  // null set above.
  if constexpr (std::is_base_of_v<RefTarget, Object>) {
    c.retire = [](void* h) { ObjectAt<Object>(h)->Retire(); };
  }
  return c;
}

// Row order must follow the HandleKind values, because EveryKindCovered compares row i with kind
// i. A new kind needs its row at that position.
const std::vector<KindCase>& Kinds() {
  static const std::vector<KindCase> kinds = {
      Case<TestDialogRef, VerifyDialogRef, VerifyDialogRefOrNull>("Dialog"),
      Case<TestItemRef, VerifyItemRef, VerifyItemRefOrNull>("Item"),
      Case<TestListRef, VerifyListRef, VerifyListRefOrNull>("List"),
      Case<TestHierarchyListRef, VerifyHierarchyListRef, VerifyHierarchyListRefOrNull>(
          "HierarchyList"),
      Case<TestEntryRef, VerifyEntryRef, VerifyEntryRefOrNull>("Entry"),
      Case<TestListEntryRef, VerifyListEntryRef, VerifyListEntryRefOrNull>("ListEntry"),
      Case<TestNotifierRef, VerifyNotifierRef, VerifyNotifierRefOrNull>("Notifier"),
      Case<TestRadioGroupRef, VerifyRadioGroupRef, VerifyRadioGroupRefOrNull>("RadioGroup"),
      Case<TestTracker, VerifyTrackerRef<TestTracker>, VerifyTrackerRefOrNull<TestTracker>>(
          "Tracker"),
      Case<TestDrawer, VerifyDrawerRef<TestDrawer>, VerifyDrawerRefOrNull<TestDrawer>>("Drawer"),
      Case<TestIcon, VerifyIconRef<TestIcon>, VerifyIconRefOrNull<TestIcon>>("Icon"),
      Case<TestImage, VerifyImageRef<TestImage>, VerifyImageRefOrNull<TestImage>>("Image"),
  };
  return kinds;
}

// Both forms refuse the address.
void ExpectRefused(const KindCase& c, std::uintptr_t address) {
  void* handle = std::bit_cast<void*>(address);
  EXPECT_TRUE(ThrowsParm([&] { c.verify(handle); })) << c.name;
  EXPECT_TRUE(ThrowsParm([&] { c.verifyOrNull(handle); })) << c.name;
}

// As numbers, addresses can be offset and kept after the object behind them is deleted.
std::uintptr_t Address(const void* p) {
  return std::bit_cast<std::uintptr_t>(p);
}

TEST(HandleVerificationTest, EveryKindCovered) {
  // An ASSERT, because with too few rows the loop below would index past the end of the table.
  ASSERT_EQ(Kinds().size(), kHandleKindCount);
  for (std::size_t i = 0; i < kHandleKindCount; ++i)
    EXPECT_EQ(Kinds()[i].kind, static_cast<HandleKind>(i));
}

TEST(HandleVerificationTest, LiveHandleVerifiesAsItsOwnKindOnly) {
  for (const KindCase& made : Kinds()) {
    void* handle = made.make();
    EXPECT_EQ(LiveHandles::Kind(handle), made.kind) << made.name;
    // Tries each maker against each checker. With 12 rows that is 144 pairs, of which the 12 with
    // equal kinds pass; a HierarchyList handle, for one, is refused as a List.
    for (const KindCase& checker : Kinds()) {
      SCOPED_TRACE(std::string(made.name) + " checked as " + checker.name);
      if (checker.kind == made.kind) {
        EXPECT_EQ(checker.verify(handle), handle);
        EXPECT_EQ(checker.verifyOrNull(handle), handle);
      } else {
        ExpectRefused(checker, Address(handle));
      }
    }
    made.destroy(handle);
  }
}

TEST(HandleVerificationTest, NullFailsThePlainFormAndPassesTheOrNullForm) {
  for (const KindCase& c : Kinds()) {
    EXPECT_TRUE(ThrowsParm([&] { c.verify(nullptr); })) << c.name;
    EXPECT_EQ(c.verifyOrNull(nullptr), nullptr) << c.name;
  }
}

TEST(HandleVerificationTest, DeletedRetiredForeignAndMisalignedHandlesFail) {
  // A live framework object that is no handle, and memory that never held one.
  Tessel::Verifiable foreign;
  long word = 0;
  for (const KindCase& c : Kinds()) {
    SCOPED_TRACE(c.name);
    ExpectRefused(c, Address(&foreign));
    ExpectRefused(c, Address(&word));
    // Misaligned but not null, so the OrNull form has to refuse it as well.
    ExpectRefused(c, 1);

    void* live = c.make();
    // Inside a live handle object: off by one, and one word on (for interfaces, that is their
    // own valid Verifiable part, which a self-word check alone would accept).
    ExpectRefused(c, Address(live) + 1);
    ExpectRefused(c, Address(live) + sizeof(void*));
    // A retired object still has its storage, so this refusal cannot depend on the memory being
    // gone. It must still be destroyed afterwards.
    if (c.retire != nullptr) {
      c.retire(live);
      ExpectRefused(c, Address(live));
    }
    // Make no other handle between this and the check below: the allocator could reuse the
    // address, and a new handle of the same kind there would verify.
    c.destroy(live);
    // Freed: AddressSanitizer reports any read behind the address.
    ExpectRefused(c, Address(live));
  }
}

TEST(HandleVerificationTest, DestroyedHandlesLeaveTheLiveTable) {
  const std::size_t before = LiveHandles::Count();
  for (const KindCase& c : Kinds()) {
    void* live = c.make();
    // Some kinds are retired and then deleted, the others only deleted. Both ways must bring the
    // count back to where it started.
    if (c.retire != nullptr) c.retire(live);
    c.destroy(live);
  }
  EXPECT_EQ(LiveHandles::Count(), before);
}

// A toolkit-style handle object whose interface is not its first base.
class Unrelated {
 public:
  virtual ~Unrelated() = default;
  int payload = 0;
};
// Unrelated comes first and has its own data, so the handle part sits behind it and its address
// differs from the object's.
class LaterInterface : public Unrelated, public TestDialogRef {};
class LaterSelfHandle : public Unrelated, public TrackerHandle {};

TEST(HandleVerificationTest, HandleIsTheInterfacePartWhereverItSits) {
  LaterInterface dialog;
  // The cast moves the pointer to the interface part, and verification hands back that part, not
  // the start of dialog.
  ZEKDialogRef dialogRef = HandleOf(static_cast<DialogRefTarget*>(&dialog));
  EXPECT_EQ(VerifyDialogRef(dialogRef), static_cast<DialogRefTarget*>(&dialog));

  LaterSelfHandle tracker;
  ZEKTrackerRef trackerRef = HandleOf(&tracker);
  EXPECT_EQ(static_cast<const void*>(trackerRef),
            static_cast<const void*>(static_cast<Tessel::Verifiable*>(&tracker)));
  // Given the full type, the verifier steps back from the Verifiable part to the start of tracker.
  EXPECT_EQ(VerifyTrackerRef<LaterSelfHandle>(trackerRef), &tracker);
  EXPECT_TRUE(ThrowsParm([&] {
    // Passing through void* keeps the address of the whole object, where Unrelated sits. That
    // address is not the handle, so it is refused even though tracker is alive.
    VerifyTrackerRef<LaterSelfHandle>(static_cast<ZEKTrackerRef>(static_cast<void*>(&tracker)));
  }));
}

}  // namespace
