/*
 * Checks how AdapterRegistry maps model objects to adapters, and when it retires and then deletes
 * the adapters it unmaps. The tests add and remove the fixture's three models, and each adapter
 * writes its model's name to a shared log on destruction, so the log shows which adapters are gone
 * and in what order. Handles are turned into numbers while their adapters live, so verification
 * can still be tried afterwards. The registries, the retired lists and the log outlive a single
 * test, which is why TearDown has to empty them.
 */
#include "handles/AdapterRegistry.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "handles/BoundaryScope.h"
#include "handles/ModelAdapter.h"
#include "handles/Verify.h"
#include "model/dialogs/TimerTable.h"
#include "tests/handles/ExpectParm.h"
#include "tests/handles/TestRef.h"

using namespace ZEKSpace;
using namespace suites_test;

namespace {

// Model objects that only have a name; their adapters log when they are deleted.
struct Model {
  std::string name;
};

std::vector<std::string>& DeletedLog() {
  static std::vector<std::string> log;
  return log;
}

template <typename Interface>
class LoggingAdapter final : public ModelAdapter<TestRef<Interface>, Model> {
 public:
  explicit LoggingAdapter(Model* model)
      : ModelAdapter<TestRef<Interface>, Model>(model), name_(model->name) {}
  ~LoggingAdapter() override { DeletedLog().push_back(name_); }
  const std::string& Name() const { return this->Object().name; }

 private:
  // A copy, because Name() goes through Object(), which throws once the adapter is retired, and
  // the destructor still has to log the name then.
  std::string name_;
};

using ItemAdapter = LoggingAdapter<ItemRefTarget>;
using DialogAdapter = LoggingAdapter<DialogRefTarget>;
using Items = AdapterRegistry<Model, ItemAdapter>;
using Dialogs = AdapterRegistry<Model, DialogAdapter, FlushRank::Dialog>;
using OneDeepItems = AdapterRegistry<Model, ItemAdapter, FlushRank::Child, RetirePolicy::OneDeep>;

class AdapterRegistryTest : public ::testing::Test {
 protected:
  // Order matters: Remove retires what is still mapped, FlushAll deletes it, and those destructors
  // append to the log, so the log is cleared last. The models are fixture members and stay alive
  // throughout.
  void TearDown() override {
    for (Model* m : {&a, &b, &c}) {
      Items::Instance().Remove(m);
      Dialogs::Instance().Remove(m);
    }
    RetiredHandleLists::FlushAll();
    DeletedLog().clear();
  }

  // Plug-ins keep handles as numbers; the object behind may be gone.
  static bool HandleVerifies(std::uintptr_t address) {
    // Rebuilds the handle from its number. Only a Parm error counts as a refusal, since ThrowsParm
    // lets other exceptions through.
    auto handle = static_cast<ZEKItemRef>(std::bit_cast<void*>(address));
    return !ThrowsParm([&] { VerifyItemRef(handle); });
  }
  static std::uintptr_t HandleAddress(ItemAdapter* adapter) {
    return std::bit_cast<std::uintptr_t>(static_cast<void*>(HandleOf(adapter)));
  }

  Model a{"a"}, b{"b"}, c{"c"};
};

using Log = std::vector<std::string>;

TEST_F(AdapterRegistryTest, AddMapsAndFindsAndUnknownObjectsFindNothing) {
  ItemAdapter* adapter = Items::Instance().Add(&a);
  EXPECT_EQ(Items::Instance().Find(&a), adapter);
  EXPECT_EQ(Items::Instance().Find(&b), nullptr);
  EXPECT_EQ(adapter->Name(), "a");
  EXPECT_TRUE(HandleVerifies(HandleAddress(adapter)));
}

TEST_F(AdapterRegistryTest, AtDepthZeroTwoRemovalsDeleteTheFirstAndRetireTheSecond) {
  std::uintptr_t first = HandleAddress(Items::Instance().Add(&a));
  ItemAdapter* second = Items::Instance().Add(&b);

  // Unmapping ends the handle at once but only retires the adapter, so verification already fails
  // while the log is still empty.
  Items::Instance().Remove(&a);
  EXPECT_FALSE(HandleVerifies(first));
  EXPECT_EQ(Items::Instance().Find(&a), nullptr);
  EXPECT_EQ(DeletedLog(), Log{});

  // Deletes what the first removal retired: the log goes from empty to "a", and b's adapter now
  // waits in its place.
  Items::Instance().Remove(&b);
  EXPECT_EQ(DeletedLog(), Log{"a"});
  // Retired, still in storage: its operations refuse instead of reaching the model.
  EXPECT_FALSE(HandleVerifies(HandleAddress(second)));
  EXPECT_TRUE(ThrowsParm([&] { second->Name(); }));
}

// Neither c, which was never mapped, nor a, which is no longer mapped the second time, causes a
// deletion, so the adapter retired first stays in storage.
TEST_F(AdapterRegistryTest, RemovingAnUnmappedObjectKeepsTheRetiredHandle) {
  Items::Instance().Add(&a);
  Items::Instance().Remove(&a);
  Items::Instance().Remove(&c);
  Items::Instance().Remove(&a);
  EXPECT_EQ(DeletedLog(), Log{});
}

TEST_F(AdapterRegistryTest, AddingOverAMappingRetiresTheEarlierHandle) {
  ItemAdapter* earlier = Items::Instance().Add(&a);
  std::uintptr_t earlierAddress = HandleAddress(earlier);
  ItemAdapter* later = Items::Instance().Add(&a, std::make_unique<ItemAdapter>(&a));
  EXPECT_EQ(Items::Instance().Find(&a), later);
  EXPECT_FALSE(HandleVerifies(earlierAddress));
  EXPECT_TRUE(HandleVerifies(HandleAddress(later)));
  EXPECT_EQ(DeletedLog(), Log{});
  Items::Instance().Remove(&a);
  // One entry, though both adapters are named "a": the earlier one is deleted and the later one
  // only retired.
  EXPECT_EQ(DeletedLog(), Log{"a"});
}

TEST_F(AdapterRegistryTest, InsideScopesNothingIsDeletedUntilTheOutermostCloses) {
  Items::Instance().Add(&a);
  Items::Instance().Add(&b);
  Dialogs::Instance().Add(&c);
  {
    BoundaryScope outer;
    // Retired before the items yet logged last, so the order at the close comes from FlushRank and
    // not from the order of removal.
    Dialogs::Instance().Remove(&c);
    {
      BoundaryScope inner;
      Items::Instance().Remove(&a);
      Items::Instance().Remove(&b);
      // An explicit request has to wait too: with two scopes open it deletes nothing, and closing
      // the inner one only brings the depth back to 1.
      Items::Instance().DeleteRetired();
    }
    EXPECT_EQ(DeletedLog(), Log{});
    EXPECT_EQ(BoundaryScope::Depth(), 1);
  }
  // Children go before dialogs.
  EXPECT_EQ(DeletedLog(), (Log{"a", "b", "c"}));
}

TEST_F(AdapterRegistryTest, DeleteRetiredOutsideEveryScopeDeletesAtOnce) {
  Items::Instance().Add(&a);
  Items::Instance().Remove(&a);
  Items::Instance().DeleteRetired();
  EXPECT_EQ(DeletedLog(), Log{"a"});
}

TEST_F(AdapterRegistryTest, OneDeepRegistriesDeleteThePreviousRetiredEvenInsideAScope) {
  BoundaryScope scope;
  OneDeepItems::Instance().Add(&a);
  OneDeepItems::Instance().Add(&b);
  OneDeepItems::Instance().Remove(&a);
  // Under OneDeep this deletes a's adapter although a scope is open. Both models are removed here
  // because TearDown unmaps them from Items and Dialogs only.
  OneDeepItems::Instance().Remove(&b);
  EXPECT_EQ(DeletedLog(), Log{"a"});
}

TEST_F(AdapterRegistryTest, AnOperationDestroyingItsOwnObjectFinishesOnLiveStorage) {
  ItemAdapter* adapter = Items::Instance().Add(&a);
  std::uintptr_t address = HandleAddress(adapter);
  {
    BoundaryScope entry;
    Items::Instance().Remove(&a);
    Items::Instance().Add(&b);
    // At depth zero this second removal would delete a's adapter. The open scope holds it back, so
    // the pointer can still be read below.
    Items::Instance().Remove(&b);
    // Still the running call's object: AddressSanitizer would report a read of freed storage.
    EXPECT_TRUE(adapter->IsRetired());
    EXPECT_FALSE(HandleVerifies(address));
  }
  // The outer parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(DeletedLog(), (Log{"a", "b"}));
}

// Not reset by the fixture, so a test sets it to zero before it counts.
int abortCalls = 0;
unsigned char KeepTimer(void*, uint32_t) {
  return 1;
}
void CountAbort(void*, uint32_t, int32_t) {
  ++abortCalls;
}

TEST_F(AdapterRegistryTest, RemovalTakesTheHandlesTimersOutWithoutAbortCalls) {
  ItemAdapter* owner = Items::Instance().Add(&a);
  ItemAdapter* other = Items::Instance().Add(&b);
  const std::size_t before = TimerTable::Count();
  TimerTable::CreateTimer(owner, 10, 0xFFFFFFFF, OwnerTimerProcs{KeepTimer, CountAbort});
  TimerTable::CreateTimer(owner, 20, 0xFFFFFFFF, OwnerTimerProcs{KeepTimer, CountAbort});
  // Shares the value 10 with one of a's timers, so removing a has to pick timers by their owner.
  const uint32_t kept =
      TimerTable::CreateTimer(other, 10, 0xFFFFFFFF, OwnerTimerProcs{KeepTimer, CountAbort});
  abortCalls = 0;
  Items::Instance().Remove(&a);
  // Three timers were created and a's two are gone, hence before + 1. Starting from before allows
  // for timers already in the table.
  EXPECT_EQ(TimerTable::Count(), before + 1);
  EXPECT_NE(TimerTable::FindTimer(kept), nullptr);
  EXPECT_EQ(abortCalls, 0);
  TimerTable::RemoveTimer(kept);
}

}  // namespace
