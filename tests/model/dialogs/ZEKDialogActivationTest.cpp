// Activation and deactivation with their notifiers and refusals, and the end of a modal run:
// forced or not, and from the default and cancel buttons.
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ZEKDialogFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks how dialogs take and give up activation and how a modal run ends, with the focus item as
// the part that can refuse. HoldFocus gives an item the focus and the code it answers when asked
// to let go: 0 agrees, while 7 refuses and comes back from the activation call. Notifiers land in
// one log shared by the dialogs, and Take empties it before the step under test. Tests that loop
// over cases end each with DeleteAll, so that the next one starts without dialogs.
constexpr int32_t kRefusal = 7;

class ZEKDialogActivationTest : public ZEKDialogFixture {};

TEST_F(ZEKDialogActivationTest, ActivatingDeactivatesThePreviousDialog) {
  struct Case {
    int32_t style;
    bool lastNonFloating;
  };
  // Palette and modal styles replace the last non-floating dialog. With the popup modal and host
  // window styles it stays the first dialog, although the second one becomes active.
  for (const Case c :
       {Case{kPaletteStyle, true}, Case{kModalStyle, true},
        Case{ZEKDialog::kPopupModalStyle, false}, Case{ZEKDialog::kHostWindowStyle, false}}) {
    SCOPED_TRACE(c.style);
    TestModelDialog& first = NewDialog("A");
    TestModelDialog& second = NewDialog("B", c.style);
    ASSERT_EQ(first.Activate(true), 0);
    TestModelDialog::Take();

    EXPECT_EQ(second.Activate(true), 0);
    EXPECT_EQ(second.Activate(true), 0);  // already active: nothing more

    // The old dialog is told of its deactivation before the new one is told of its activation.
    EXPECT_THAT(TestModelDialog::Take(), ElementsAre("A: Notified ZEK Deactivate Window Notifier",
                                                     "B: Notified ZEK Activate Window Notifier"));
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(ZEKDialog::GetLastNonFloatingDialog(), c.lastNonFloating ? &second : &first);
    ZEKDialogList::Global().DeleteAll();
  }
}

TEST_F(ZEKDialogActivationTest, PopupStyleNeverActivatesAndHostStyleDeactivatesSilently) {
  TestModelDialog& popup = NewDialog("Popup", ZEKDialog::kPopupStyle);
  TestModelDialog& host = NewDialog("Host", ZEKDialog::kHostWindowStyle);
  TestModelDialog::Take();

  // Returns 0 although the popup stays inactive, so success here does not mean that the dialog is
  // active.
  EXPECT_EQ(popup.Activate(true), 0);
  EXPECT_FALSE(popup.IsActive());
  ASSERT_EQ(host.Activate(true), 0);
  EXPECT_EQ(host.Activate(false), 0);

  EXPECT_FALSE(host.IsActive());
  EXPECT_THAT(TestModelDialog::Take(), ElementsAre("Host: Notified ZEK Activate Window Notifier"));
}

TEST_F(ZEKDialogActivationTest, ARefusingFocusItemKeepsItsDialogActive) {
  TestModelDialog& holder = NewDialog("A");
  TestModelDialog& other = NewDialog("B");
  DialogTestItem* item = AddItem(holder, 0);
  ASSERT_EQ(holder.Activate(true), 0);
  item->HoldFocus(kRefusal);
  TestModelDialog::Take();

  // Activating another dialog has to deactivate the holder first, so the focus item's 7 stops both
  // calls: no notifier goes out, and the holder keeps activation and focus.
  EXPECT_EQ(other.Activate(true), kRefusal);
  EXPECT_EQ(holder.Activate(false), kRefusal);

  EXPECT_THAT(TestModelDialog::Take(), IsEmpty());
  EXPECT_TRUE(holder.IsActive());
  EXPECT_EQ(holder.GetFocusItem(), item);

  // A forced end lets the dialog go, and the refusal is still reported.
  ASSERT_TRUE(holder.EndModal(1, true));
  // A forced end takes the focus away, so the item is given it again in order to refuse once more.
  item->HoldFocus(kRefusal);
  EXPECT_EQ(holder.Activate(false), kRefusal);
  EXPECT_FALSE(holder.IsActive());
}

TEST_F(ZEKDialogActivationTest, AFocusItemThatGivesUpTheFocusLetsTheDialogGo) {
  TestModelDialog& dialog = NewDialog("A");
  DialogTestItem* item = AddItem(dialog, 0);
  ASSERT_EQ(dialog.Activate(true), 0);
  item->HoldFocus(0);
  // The item's log is separate from the dialogs' log, so both are emptied.
  item->Take();
  TestModelDialog::Take();

  EXPECT_EQ(dialog.Activate(false), 0);

  EXPECT_THAT(item->Take(), ElementsAre("Activate 0"));
  EXPECT_THAT(TestModelDialog::Take(), ElementsAre("A: Notified ZEK Deactivate Window Notifier"));
  EXPECT_EQ(dialog.GetFocusItem(), nullptr);
  EXPECT_EQ(ZEKDialog::GetActiveDialog(), nullptr);
}

TEST_F(ZEKDialogActivationTest, EndModalWithAndWithoutForce) {
  struct Case {
    const char* name;
    int32_t refusal;  // -1: no focus item
    bool force;
    bool ended;
  };
  // When nothing refuses, the run ends with 42 and the focus is cleared. An unforced refusal
  // leaves the result at 0 and the focus where it was; force ends the run in spite of the refusal.
  const Case cases[] = {
      {"no focus item", -1, false, true},
      {"focus item gives up the focus", 0, false, true},
      {"focus item refuses", kRefusal, false, false},
      {"focus item refuses, forced", kRefusal, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestModelDialog& dialog = NewDialog("Modal", kModalStyle);
    DialogTestItem* item = AddItem(dialog, 0);
    // With -1 the item is in the dialog but has no focus, so nothing can refuse the end.
    if (c.refusal >= 0) item->HoldFocus(c.refusal);

    EXPECT_EQ(dialog.EndModal(42, c.force), c.ended);

    EXPECT_EQ(dialog.IsModalDone(), c.ended);
    EXPECT_EQ(dialog.GetModalResult(), c.ended ? 42 : 0);
    EXPECT_EQ(dialog.IsEndForced(), c.force);
    EXPECT_EQ(dialog.GetFocusItem() == nullptr, c.ended);
    ZEKDialogList::Global().DeleteAll();
  }
}

TEST_F(ZEKDialogActivationTest, OnlyTheDefaultButtonAndTheCancelItemEndTheRun) {
  struct Case {
    int32_t id;
    const char* type;
    bool ends;
  };
  // Default item 1, default button 3, cancel item 2.
  const Case cases[] = {
      {3, kPushButtonType, true},  {2, kPushButtonType, true}, {1, kPushButtonType, false},
      {4, kPushButtonType, false}, {3, kItemType, false},      {2, kItemType, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " " << c.type);
    TestModelDialog& dialog = NewDialog("Modal", kModalStyle);
    dialog.SetDefaultButtonID(3);
    DialogTestItem* item = AddItem(dialog, c.id, c.type);

    item->SendNotify(nullptr);

    // A run ended by a button counts as forced and carries the item's id as its result, for
    // example 2 for the cancel item.
    EXPECT_EQ(dialog.IsModalDone(), c.ends);
    EXPECT_EQ(dialog.GetModalResult(), c.ends ? c.id : 0);
    EXPECT_EQ(dialog.IsEndForced(), c.ends);
    ZEKDialogList::Global().DeleteAll();
  }
}

}  // namespace
