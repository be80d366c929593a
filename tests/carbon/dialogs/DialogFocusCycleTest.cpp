// Command with the cycle key: the keyboard focus goes round the dialogs, back to the item each
// had when the cycle left it.
#include <gtest/gtest.h>

#include <vector>

#include "DispatchFixture.h"
#include "carbon/dialogs/DialogFocusCycle.h"
#include "carbon/dialogs/EventDispatch.h"
#include "carbon/windows/ShortcutKeys.h"

namespace {

constexpr uint8_t kTab = 0x30;

class DialogFocusCycleTest : public DispatchFixture {
 protected:
  void SetUp() override {
    DispatchFixture::SetUp();
    StartWith();
    SendStarted();
  }
  // A shown dialog with a label (id 1) and two fields (ids 2 and 3).
  RecordingMacDialog* Shown(int32_t style = kPaletteStyle) {
    RecordingMacDialog* dialog = New(style);
    AddSpy(*dialog, 1)->handles = false;
    for (const int32_t id : {2, 3})
      AddField(*dialog, id)->handles = false;
    dialog->Show(true);
    return dialog;
  }
  static SpyItem* Field(ZEKDialog& dialog, int32_t id) {
    return static_cast<SpyItem*>(dialog.GetItem(id));
  }
  static void Cycle() {
    DispatchEventRecord(Key(keyDown, static_cast<uint8_t>(GetGraveShortcutKey()), '`', cmdKey));
  }
  static ZEKItem* Focus() {
    ZEKDialog* active = ZEKDialog::GetActiveDialog();
    return active != nullptr ? active->GetFocusItem() : nullptr;
  }
};

TEST_F(DialogFocusCycleTest, TheFocusGoesToTheNextDialogsRememberedItem) {
  RecordingMacDialog* a = Shown();
  RecordingMacDialog* b = Shown();
  RecordingMacDialog* c = Shown();
  a->Activate(true);
  Field(*a, 3)->Activate(true);

  // Each dialog reached for the first time takes its second item.
  Cycle();
  EXPECT_EQ(ZEKDialog::GetActiveDialog(), b);
  EXPECT_EQ(Focus(), Field(*b, 2));
  EXPECT_TRUE(DispatchEventRecord(Key(keyDown, kTab, '\t')));
  EXPECT_EQ(Focus(), Field(*b, 3));
  Cycle();
  EXPECT_EQ(Focus(), Field(*c, 2));
  // Round again: each gets back the item it had.
  Cycle();
  EXPECT_EQ(ZEKDialog::GetActiveDialog(), a);
  EXPECT_EQ(Focus(), Field(*a, 3));
  Cycle();
  EXPECT_EQ(Focus(), Field(*b, 3));
  EXPECT_EQ(Field(*b, 3)->Count("SelectAll"), 2);
}

// Hidden dialogs and popups are passed over; a remembered item that has gone, or was hidden,
// leaves the dialog to its second item.
TEST_F(DialogFocusCycleTest, GoneOrHiddenDialogsAndItemsArePassedOver) {
  RecordingMacDialog* a = Shown();
  RecordingMacDialog* hidden = Shown();
  hidden->Show(false);
  RecordingMacDialog* b = Shown();
  Shown(ZEKDialog::kPopupStyle);
  a->Activate(true);
  Field(*a, 3)->Activate(true);
  Cycle();
  EXPECT_EQ(ZEKDialog::GetActiveDialog(), b);
  Cycle();
  EXPECT_EQ(Focus(), Field(*a, 3));
  Cycle();
  EXPECT_EQ(Focus(), Field(*b, 2));

  a->DestroyItemObject(Field(*a, 3));
  Cycle();
  EXPECT_EQ(ZEKDialog::GetActiveDialog(), a);
  EXPECT_EQ(Focus(), Field(*a, 2));
  Cycle();
  Field(*a, 2)->Show(false);
  Cycle();
  EXPECT_EQ(ZEKDialog::GetActiveDialog(), a);
  EXPECT_EQ(Focus(), nullptr);

  b->Destroy();
  EXPECT_FALSE(CycleKeyFocusThroughDialogs());
  EXPECT_EQ(ZEKDialog::GetActiveDialog(), a);
}

// A modal dialog keeps the focus: the cycle moves it on inside, as Tab does.
TEST_F(DialogFocusCycleTest, AModalDialogKeepsTheFocusInside) {
  Shown();
  RecordingMacDialog* modal = Shown(kModalStyle);
  ZEKDialog::SetActiveDialog(modal);
  Field(*modal, 2)->Activate(true);
  Cycle();
  EXPECT_EQ(ZEKDialog::GetActiveDialog(), modal);
  EXPECT_EQ(Focus(), Field(*modal, 3));
  Cycle();
  EXPECT_EQ(Focus(), Field(*modal, 2));
}

TEST_F(DialogFocusCycleTest, WithoutDialogsNothingHappens) {
  EXPECT_FALSE(CycleKeyFocusThroughDialogs());
  Cycle();
  EXPECT_EQ(ZEKDialog::GetActiveDialog(), nullptr);
}

}  // namespace
