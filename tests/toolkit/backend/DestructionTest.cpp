// How toolkit dialogs and items go: each destroy procedure runs once with its own handle, the
// handles fail verification at once, and dialogs and items that go once dispatch is off go
// without procedures.
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sim/sim.h>

#include "ToolkitDialogTest.h"
#include "toolkit/core/ryx_EventDispatcher.h"

namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using ZEKSpace::ItemRefTarget;
using ZEKSpace::RYXWindowAdapter;

// Destroys dialogs and items in several ways and checks which destroy procedures ran, in what
// order, and which handles still pass as live. The procedures are plain functions, so they record
// their handles in globals that SetUp empties. Populated builds the same small tree for the tests,
// and Handles copies its handles before anything goes, since the pointers in items_ are of no use
// once their items are destroyed. The dispatch switch is shared by the whole process, so TearDown
// turns it on again for the next test.
std::vector<const void*> gDestroyed;
// The dialog whose destroy procedure calls Destroy a second time; null means that none does.
ZEKDialogRef gDestroyAgain = nullptr;

void ItemGone(ZEKItemRef item) {
  EXPECT_TRUE(ZEKSpace::LiveHandles::Contains(item)) << "valid during its procedure";
  gDestroyed.push_back(item);
}

void DialogGone(ZEKDialogRef dialog) {
  gDestroyed.push_back(dialog);
  // The handle must still verify here, and the nested Destroy must not run any procedure again.
  if (dialog == gDestroyAgain) ZEKSpace::VerifyDialogRef(dialog)->Destroy();
}

// The item goes while its own notify call is still on the stack, so the caller must not touch it
// after the return.
void DestroyOnNotify(ZEKItemRef item, ZEKNotifierRef) {
  ZEKSpace::VerifyItemRef(item)->Destroy();
}

void DestroyDialogOnNotify(ZEKDialogRef dialog, ZEKNotifierRef) {
  ZEKSpace::VerifyDialogRef(dialog)->Destroy();
}

class DestructionTest : public ToolkitDialogTest {
 protected:
  void SetUp() override {
    ToolkitDialogTest::SetUp();
    gDestroyed.clear();
    gDestroyAgain = nullptr;
  }
  void TearDown() override {
    // Comes before the base's teardown, so whatever that still destroys is handled with dispatch
    // on.
    RYX::EventDispatcher::EnableDispatchForTesting();
    ToolkitDialogTest::TearDown();
  }

  // A dialog of that style with buttons 1 and 3 and group 10 holding button 11, each with its
  // destroy procedure.
  RYXWindowAdapter& Populated(int32_t style = 0) {
    RYXWindowAdapter& dialog = Dialog(style);
    dialog.SetDestroyProc(&DialogGone);
    group_ = &Item(dialog, 10, kGroupType, {10, 10, 200, 200});
    // Tests refer to these by position: 0 is button 1, 1 is check box 3, 2 is the group and 3 is
    // its member, button 11.
    items_ = {&Item(dialog, 1, kButtonType, {210, 10, 230, 90}), &Item(dialog, 3, kCheckBoxType),
              group_, &ItemIn(dialog, *group_, 11)};
    for (ItemRefTarget* item : items_)
      item->SetDestroyProc(&ItemGone);
    return dialog;
  }
  // Must be called before the destruction that a test examines, because it reads the items
  // themselves.
  std::vector<const void*> Handles() const {
    std::vector<const void*> handles;
    for (ItemRefTarget* item : items_)
      handles.push_back(ZEKSpace::HandleOf(item));
    return handles;
  }

  ItemRefTarget* group_ = nullptr;
  std::vector<ItemRefTarget*> items_;
};

TEST_F(DestructionTest, EveryProcedureRunsOnceWithItsOwnHandle) {
  RYXWindowAdapter& dialog = Populated();
  const ZEKDialogRef handle = ZEKSpace::HandleOf(&dialog);
  const std::vector<const void*> items = Handles();
  gDestroyAgain = handle;
  dialog.Destroy();
  // One dialog and four items. The nested Destroy from the dialog's procedure would make this
  // larger if it ran anything twice.
  ASSERT_EQ(gDestroyed.size(), 5u);
  EXPECT_EQ(gDestroyed.front(), handle) << "the window's event comes first";
  // Only the dialog's place at the front is fixed; the items may follow in any order.
  EXPECT_THAT(std::vector<const void*>(gDestroyed.begin() + 1, gDestroyed.end()),
              UnorderedElementsAre(items[0], items[1], items[2], items[3]));
  EXPECT_FALSE(IsLive(handle));
  for (const void* item : items)
    EXPECT_FALSE(IsLive(item));
  EXPECT_TRUE(sim::Windows().empty());
  EXPECT_EQ(ZEKSpace::RYXOpenDialogs::Instance().Count(), 0u);
}

TEST_F(DestructionTest, DestroyingAGroupTakesItsMembersFirst) {
  RYXWindowAdapter& dialog = Populated();
  const std::vector<const void*> items = Handles();
  dialog.DestroyItem(*group_);
  // The member in position 3 goes before its group in position 2, so a member's procedure runs
  // while its group still exists.
  EXPECT_THAT(gDestroyed, ElementsAre(items[3], items[2]));
  EXPECT_FALSE(IsLive(items[2]));
  EXPECT_FALSE(IsLive(items[3]));
  EXPECT_TRUE(IsLive(items[0]));
  EXPECT_EQ(dialog.GetItem(11), nullptr);
  EXPECT_EQ(dialog.GetItem(1), items[0]);
}

TEST_F(DestructionTest, AnItemMayDestroyItselfInItsNotifyProcedure) {
  RYXWindowAdapter& dialog = Populated(1);
  dialog.Show(true);
  const std::vector<const void*> items = Handles();
  // The click below runs this procedure, which destroys the check box in the middle of its own
  // click handling.
  items_[1]->SetNotifyProc(&DestroyOnNotify);
  Click(*items_[1]);
  EXPECT_THAT(gDestroyed, ElementsAre(items[1]));
  EXPECT_FALSE(IsLive(items[1]));
  EXPECT_TRUE(dialog.IsVisible());
}

TEST_F(DestructionTest, ADialogDestroyedByItsNotifyProcedureEndsItsRun) {
  RYXWindowAdapter& dialog = Populated();
  const ZEKDialogRef handle = ZEKSpace::HandleOf(&dialog);
  dialog.SetNotifyProc(&DestroyDialogOnNotify);
  // RunModal does not return until the dialog ends, so the click has to be queued beforehand.
  ClickLater(*items_[0]);
  // The run loop must notice that its dialog has gone and return 0 without using it again.
  EXPECT_EQ(dialog.RunModal(), 0);
  EXPECT_EQ(gDestroyed.size(), 5u);
  EXPECT_FALSE(IsLive(handle));
  EXPECT_TRUE(sim::AppModalWindows().empty());
}

TEST_F(DestructionTest, DefaultAndCancelKeysAreSafeOnceTheirItemsAreGone) {
  RYXWindowAdapter& dialog = Populated(1);
  dialog.SetCancelItemID(3);
  dialog.DestroyItem(*items_[0]);
  dialog.DestroyItem(*items_[1]);
  // The window must forget both buttons when they go; pointers left behind would be followed by
  // the key presses below.
  EXPECT_EQ(dialog.GetRYXWindow()->GetDefaultButton(), nullptr);
  EXPECT_EQ(dialog.GetRYXWindow()->GetCancelButton(), nullptr);
  dialog.Show(true);
  for (const UInt16 key : {UInt16{0x24}, UInt16{0x35}}) {
    sim::Input().Key(key);
    sim::PumpUntilIdle();
  }
  // A close request finds no cancel item to act on and leaves the dialog open.
  dialog.SendNotify("ZEK Close Hit Notifier");
  EXPECT_TRUE(dialog.IsVisible());
}

TEST_F(DestructionTest, DialogsLeftOpenAtShutdownGoWithoutProcedures) {
  RYXWindowAdapter& dialog = Populated();
  const ZEKDialogRef handle = ZEKSpace::HandleOf(&dialog);
  const std::vector<const void*> items = Handles();
  RYXWindowAdapter& second = Dialog(1);
  const ZEKDialogRef secondHandle = ZEKSpace::HandleOf(&second);
  // Whatever its name suggests, this call turns dispatch off: the destructions after it run no
  // procedure.
  RYX::EventDispatcher::SetDispatchEnabled();
  // One dialog goes by a direct Destroy and the other through CloseAll, so both ways are covered
  // with dispatch off.
  second.Destroy();
  ZEKSpace::RYXOpenDialogs::Instance().CloseAll();
  EXPECT_TRUE(gDestroyed.empty());
  EXPECT_FALSE(IsLive(handle));
  EXPECT_FALSE(IsLive(secondHandle));
  for (const void* item : items)
    EXPECT_FALSE(IsLive(item));
  EXPECT_TRUE(sim::Windows().empty());
}

// Once dispatch is off (the context ended before), no destruction event retires an item's
// handles: destroying the item retires them, its members' too, so no later call reaches them.
TEST_F(DestructionTest, ItemsDestroyedWithDispatchOffRetireTheirHandles) {
  RYXWindowAdapter& dialog = Populated();
  const std::vector<const void*> items = Handles();
  RYX::EventDispatcher::SetDispatchEnabled();
  group_->Destroy();
  EXPECT_TRUE(gDestroyed.empty());
  EXPECT_FALSE(IsLive(items[2]));
  EXPECT_FALSE(IsLive(items[3]));
  // The button outside the group keeps its handle; just the destroyed subtree loses its own.
  EXPECT_TRUE(IsLive(items[0]));
  EXPECT_EQ(dialog.GetItem(11), nullptr);
}

}  // namespace
