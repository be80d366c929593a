/*
 * Checks that a notifier's handle answers for its notifier while that lives and refuses once it is
 * gone. A ZEKNotifier is built on the stack, its handle is called directly, and the answers about
 * item and dialog are compared with what the two adapter maps hold for the same keys. Those maps
 * are shared by the whole process, so each test's keys are removed and the retired adapters
 * deleted when it ends.
 */
#include "suites/NotifierAdapter.h"

#include <bit>
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "handles/DialogAdapterMap.h"
#include "handles/ItemAdapterMap.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKNotifier.h"
#include "tests/handles/ExpectParm.h"
#include "tests/handles/TestRef.h"

using namespace ZEKSpace;
using namespace suites_test;

namespace {

// The adapter only passes the notifier's item and dialog on as registry keys, so the keys stand
// for objects that are not built here.
template <typename Model>
Model* Key(void* storage) {
  // The result is an address to look up, not an object to use; nothing may call through it.
  return static_cast<Model*>(storage);
}

class NotifierAdapterTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ItemAdapterMap::Instance().Remove(item);
    DialogAdapterMap::Instance().Remove(dialog);
    ItemAdapterMap::Instance().DeleteRetired();
    DialogAdapterMap::Instance().DeleteRetired();
  }

  long itemStorage = 0, dialogStorage = 0;
  ZEKItem* item = Key<ZEKItem>(&itemStorage);
  ZEKDialog* dialog = Key<ZEKDialog>(&dialogStorage);
};

TEST_F(NotifierAdapterTest, HandleForwardsToItsNotifier) {
  ZEKNotifier notifier(item, dialog, "Type");
  NotifierRefTarget* handle = VerifyNotifierRef(HandleOf(notifier.GetHandle()));
  EXPECT_TRUE(handle->IsNotifierType("Type"));
  EXPECT_FALSE(handle->IsNotifierType("type"));
  // Four bytes hold three characters and the terminator, so "Type" is cut to "Typ".
  char buffer[4];
  handle->GetNotifierType(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "Typ");
  EXPECT_EQ(handle->GetCallbackUserData(), 0u);
  EXPECT_EQ(handle->GetCallbackPluginRef(), nullptr);
  EXPECT_EQ(handle->CreateCallbackTimer(10, 0, nullptr, nullptr), 0u);
}

TEST_F(NotifierAdapterTest, ItemAndDialogComeBackAsTheirHandles) {
  // Neither key is in a map yet, so there is no handle to give: the answer is null, not an error.
  ZEKNotifier unregistered(item, dialog, nullptr);
  EXPECT_EQ(unregistered.GetHandle()->GetItem(), nullptr);
  EXPECT_EQ(unregistered.GetHandle()->GetDialog(), nullptr);

  // The map takes ownership of the adapter; itemRef only observes it.
  ItemRefTarget* itemRef = ItemAdapterMap::Instance().Add(item, std::make_unique<TestItemRef>());
  DialogRefTarget* dialogRef =
      DialogAdapterMap::Instance().Add(dialog, std::make_unique<TestDialogRef>());
  ZEKNotifier notifier(item, dialog, nullptr);
  EXPECT_EQ(notifier.GetHandle()->GetItem(), HandleOf(itemRef));
  EXPECT_EQ(notifier.GetHandle()->GetDialog(), HandleOf(dialogRef));

  ZEKNotifier dialogOnly(nullptr, dialog, nullptr);
  EXPECT_EQ(dialogOnly.GetHandle()->GetItem(), nullptr);
}

TEST_F(NotifierAdapterTest, HandleKeptPastTheNotificationFails) {
  std::uintptr_t kept = 0;
  NotifierRefTarget* adapter = nullptr;
  {
    // The closing brace ends the notifier, which retires its handle.
    ZEKNotifier notifier(item, nullptr, nullptr);
    adapter = notifier.GetHandle();
    kept = std::bit_cast<std::uintptr_t>(static_cast<void*>(HandleOf(adapter)));
  }
  auto handle = static_cast<ZEKNotifierRef>(std::bit_cast<void*>(kept));
  EXPECT_TRUE(ThrowsParm([&] { VerifyNotifierRef(handle); }));
  // Retired storage is still there until the next removal: it answers without the notifier.
  EXPECT_TRUE(ThrowsParm([&] { adapter->GetItem(); }));
  EXPECT_TRUE(ThrowsParm([&] { adapter->IsNotifierType("x"); }));
}

}  // namespace
