// The item core: its death (destroy procedure once, links cleared, objects that destroy
// themselves from their own procedures), tracking and notifying through the dialog, bounds,
// fonts, Roman input, points, the edit flag, pictures and handing on the focus.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZEKDialogFixture.h"
#include "frame/ErrorCodes.h"
#include "handles/ItemAdapterMap.h"
#include "handles/Verify.h"
#include "model/dialogs/ToolTipOwner.h"
#include "model/dialogs/ZEKTracker.h"
#include "suites/ItemAdapter.h"

namespace {

// Exercises items through a test dialog and checks the links, logs and flags they leave behind.
// Procedures receive handles, and this helper verifies such a handle and gives back the item
// behind it. Items come in two kinds: those added through the dialog, which stand in its item list
// and go with it, and those built on the stack for a single case. Procedures are plain functions
// without access to the fixture, so they report through static variables. References to an item or
// dialog must not be used after its Destroy.
ZEKItem* ItemOf(ZEKItemRef handle) {
  return static_cast<ZEKSpace::ItemAdapter*>(ZEKSpace::VerifyItemRef(handle))->GetItem();
}

// Gives each test a dialog at top 100 and left 200, the offsets behind the converted points below,
// and procedures that destroy their own item at awkward moments.
class ZEKItemTest : public ZEKDialogFixture {
 protected:
  void SetUp() override {
    ZEKDialogFixture::SetUp();
    // The last part of the focus test creates a list box by this type name and casts it to
    // DialogTestItem, which holds because Make is registered here.
    ZEKItemFactory::Model().Register("ZEK List Box Type", &DialogTestItem::Make);
    // The counter is static and so outlives a test; without the reset it would carry over calls
    // from the one before.
    destroyCalls_ = 0;
    dialog_ = &NewDialog("Items");
    dialog_->SetBoundsRect({100, 200, 300, 500});
  }

  TestModelDialog& Dialog() { return *dialog_; }
  DialogTestItem& Add(int32_t id, const ZEKRect& bounds = {10, 20, 30, 120}) {
    return *AddItem(*dialog_, id, kItemType, bounds);
  }

  // Calls Destroy on an item that is already being destroyed. The count goes up first, so a second
  // run of the procedure would show as 2.
  static void DestroyInDestroyProc(ZEKItemRef handle) {
    ++destroyCalls_;
    ItemOf(handle)->Destroy();
  }
  static void DestroyInNotify(ZEKItemRef handle, ZEKNotifierRef) { ItemOf(handle)->Destroy(); }
  // By the time this returns 0, for not tracked, the item is gone, so the caller must not touch it
  // again.
  static unsigned char DestroyInTrack(ZEKItemRef handle, ZEKTrackerRef) {
    ItemOf(handle)->Destroy();
    return 0;
  }

  static inline int destroyCalls_ = 0;
  TestModelDialog* dialog_ = nullptr;
};

// The item is made the focus, the last text item and the owner of the shown tool tip, so that its
// death has links to clear. Its destroy procedure calls Destroy again, and the count must still be
// 1.
TEST_F(ZEKItemTest, DeathRunsTheDestroyProcedureOnceAndClearsEveryLink) {
  DialogTestItem& item = Add(1);
  // Copied beforehand because the item cannot be asked once it is destroyed. The stale handle must
  // then be refused with a parameter error.
  const ZEKItemRef handle = item.GetItemRef();
  item.SetDestroyProc(&DestroyInDestroyProc);
  item.HoldFocus(0);
  Dialog().SetLastTextItem(&item);
  item.SetTipString("Tip");
  item.ShowToolTip(nullptr, true);
  ASSERT_EQ(ToolTipOwner::GetItem(), &item);

  item.Destroy();

  EXPECT_EQ(destroyCalls_, 1);
  EXPECT_EQ(Dialog().GetItemList().Count(), 0);
  EXPECT_EQ(Dialog().GetFocusItem(), nullptr);
  EXPECT_EQ(Dialog().GetLastTextItem(), nullptr);
  EXPECT_EQ(ToolTipOwner::GetItem(), nullptr);
  EXPECT_FALSE(IsLive(handle));
  EXPECT_EQ(CodeOf([&] { ZEKSpace::VerifyItemRef(handle); }), kErrParameter);
}

TEST_F(ZEKItemTest, ItemsOfADyingDialogClearTheirLinksAndCannotDestroyThemselves) {
  DialogTestItem& item = Add(1);
  Add(2).SetDestroyProc(&DestroyInDestroyProc);
  item.HoldFocus(0);
  Dialog().SetLastTextItem(&item);
  ZEKDialog& other = NewDialog("Other");

  // From here on dialog_ points to a dead dialog, so the checks go through the other dialog and
  // the global list, where one dialog is left.
  Dialog().Destroy();

  EXPECT_EQ(destroyCalls_, 1);
  EXPECT_EQ(other.GetFocusItem(), nullptr);
  EXPECT_EQ(ZEKDialogList::Global().Count(), 1);
}

// The rollover item is held statically by ZEKTracker rather than by the dialog, so the item's own
// death has to clear it.
TEST_F(ZEKItemTest, TheRolloverItemIsForgottenWhenItGoes) {
  DialogTestItem& item = Add(1);
  item.SetRolloverTracking(true);
  tracker().Hover(item, {5, 5}, 0);
  ASSERT_EQ(ZEKTracker::GetRolloverItem(), &item);
  item.Destroy();
  EXPECT_EQ(ZEKTracker::GetRolloverItem(), nullptr);
}

TEST_F(ZEKItemTest, ItemsOfADialogWithOption0x10StartHiddenWithoutARefresh) {
  ZEKDialog& hiding =
      *TestModelDialog::New(client(), "Hiding", kPaletteStyle, {}, ZEKItem::kDialogHidesItems);
  TestModelItem hidden(&hiding, 1);
  EXPECT_FALSE(hidden.IsVisible());
  // The empty log shows that the item was hidden from the start, not shown and then hidden, which
  // would have left an invalidation.
  EXPECT_TRUE(hidden.Log().empty());
  EXPECT_TRUE(TestModelItem(&Dialog(), 2).IsVisible());
  hidden.Show(true);
  EXPECT_TRUE(hidden.IsVisible());
}

TEST_F(ZEKItemTest, AnItemMayDestroyItselfFromItsNotifyAndTrackProcedures) {
  DialogTestItem& notified = Add(1);
  notified.SetNotifyProc(&DestroyInNotify);
  // Notify also clears this flag, so the test covers that step together with an item that dies in
  // its notify procedure.
  notified.SetLastParseFlag(true);
  notified.Notify(nullptr);
  EXPECT_EQ(Dialog().GetItemList().Count(), 0);

  DialogTestItem& moved = Add(2);
  moved.SetNotifyProc(&DestroyInNotify);
  // Moving changes the bounds, and the notifier for that runs the same procedure, so the item dies
  // in the middle of Move.
  moved.Move(5, 5);
  EXPECT_EQ(Dialog().GetItemList().Count(), 0);

  static int dialogTracks = 0;
  Dialog().SetTrackProc(+[](ZEKDialogRef, ZEKTrackerRef) -> unsigned char {
    ++dialogTracks;
    return 0;
  });
  DialogTestItem& tracked = Add(3);
  tracked.SetTrackProc(&DestroyInTrack);
  EXPECT_FALSE(tracked.Track(&tracker()));
  EXPECT_EQ(Dialog().GetItemList().Count(), 0);
  // An action the item did not track normally goes on to the dialog, as a later test shows. It
  // must not do so when the item died while tracking.
  EXPECT_EQ(dialogTracks, 0);
}

// A null notifier stands for the user-changed one, and it reaches the dialog under that name.
TEST_F(ZEKItemTest, NotifyDeliversAUserChangedNotifierAndClearsTheParseFlag) {
  DialogTestItem& item = Add(1);
  item.SetLastParseFlag(true);
  TestModelDialog::Take();
  item.Notify(nullptr);
  EXPECT_FALSE(item.GetLastParseFlag());
  EXPECT_EQ(Matching(TestModelDialog::Take(), "Notified"),
            std::vector<std::string>{"Items: Notified ZEK User Changed Notifier"});
}

// The dialog sees the global point less its own corner: 150 - 100 = 50 down and 260 - 200 = 60
// across. The tracker's own point is swapped for the length of the call and must read 3, 4 again
// afterwards.
TEST_F(ZEKItemTest, AnUntrackedActionGoesToTheDialogAtTheDialogsPoint) {
  static ZEKPoint seen{};
  DialogTestItem& item = Add(1);
  Dialog().SetTrackProc(+[](ZEKDialogRef, ZEKTrackerRef handle) -> unsigned char {
    seen = ZEKSpace::VerifyTrackerRef<ZEKTracker>(handle)->GetPoint();
    return 1;
  });
  tracker().SetPoints({3, 4}, {150, 260});
  EXPECT_TRUE(item.Track(&tracker()));
  EXPECT_EQ(seen.v, 50);
  EXPECT_EQ(seen.h, 60);
  EXPECT_EQ(tracker().GetPoint().v, 3);
  EXPECT_EQ(tracker().GetPoint().h, 4);
}

TEST_F(ZEKItemTest, NewBoundsAreRefreshedOnBothSidesOfTheNotifier) {
  DialogTestItem& item = Add(1);
  item.Take();
  TestModelDialog::Take();
  // Cleared so that a pending update found below can come only from the new bounds, not from
  // adding the item.
  Dialog().SetUpdatePending(false);
  item.SetBoundsRect({1, 2, 3, 4});
  EXPECT_EQ(item.Take(), (std::vector<std::string>{"Invalidate", "Invalidate"}));
  EXPECT_TRUE(Dialog().IsUpdatePending());
  EXPECT_EQ(Matching(TestModelDialog::Take(), "Notified"),
            std::vector<std::string>{"Items: Notified ZEK Bounds Changed Notifier"});
  EXPECT_EQ(item.GetBoundsRect().right, 4);
}

TEST_F(ZEKItemTest, ARefreshedItemIsDrawnAtTheNextUpdate) {
  static int draws = 0;
  DialogTestItem& item = Add(1);
  item.SetDrawProc(+[](ZEKItemRef, ZEKDrawerRef) { ++draws; });
  item.Update();
  // Whatever the first Update drew is not counted. Refresh alone must leave the count at 0, since
  // it marks the item and leaves the drawing to the next Update.
  draws = 0;
  Dialog().SetUpdatePending(false);
  item.Refresh();
  EXPECT_TRUE(item.NeedsUpdate());
  EXPECT_TRUE(Dialog().IsUpdatePending());
  EXPECT_EQ(draws, 0);
  item.Update();
  EXPECT_EQ(draws, 1);
  EXPECT_FALSE(item.NeedsUpdate());
}

// Both offsets are added on the way to the screen: 1 + 10 + 100 = 111 down and 2 + 20 + 200 = 222
// across. The best size is that of the bounds, 30 - 10 = 20 by 120 - 20 = 100.
TEST_F(ZEKItemTest, PointsConvertThroughTheDialogAndTheBounds) {
  DialogTestItem& item = Add(1, {10, 20, 30, 120});
  ZEKPoint point{1, 2};
  item.LocalToScreenPoint(point);
  EXPECT_EQ(point.v, 111);
  EXPECT_EQ(point.h, 222);
  item.ScreenToLocalPoint(point);
  EXPECT_EQ(point.v, 1);
  EXPECT_EQ(point.h, 2);
  ZEKPoint best{};
  item.GetBestSize(best);
  EXPECT_EQ(best.v, 20);
  EXPECT_EQ(best.h, 100);
}

// The bounds are inset by one pixel before the comparison. A bottom of 2 becomes 1 and still meets
// the dialog, while 1 becomes 0 and does not; likewise a top of 198 becomes 199, inside the height
// of 200, but 199 becomes 200.
TEST_F(ZEKItemTest, InsideDialogMeansTheInsetBoundsMeetTheDialog) {
  struct Case {
    ZEKRect bounds;
    bool inside;
  };
  // The dialog's local rectangle is 0, 0, 200, 300.
  for (const Case& c : {Case{{10, 10, 20, 20}, true}, Case{{-10, -10, 2, 2}, true},
                        Case{{-10, -10, 1, 1}, false}, Case{{198, 298, 260, 360}, true},
                        Case{{199, 0, 260, 50}, false}, Case{{20, 30, 10, 40}, false}}) {
    TestModelItem item(&Dialog(), 9, kItemType, c.bounds);
    EXPECT_EQ(item.IsInsideDialog(), c.inside) << c.bounds.top << " " << c.bounds.left;
  }
}

// The item uses the dialog's font until it is given its own. Holding the focus does not make it
// active by itself: its dialog must be the active one too.
TEST_F(ZEKItemTest, FontAndActivityComeFromTheDialog) {
  ZEKDialog::SetActiveDialog(nullptr);
  DialogTestItem& item = Add(1);
  EXPECT_EQ(item.GetFont(), Dialog().GetFont());
  item.SetFont(7);
  EXPECT_EQ(item.GetFont(), 7);
  item.HoldFocus(0);
  EXPECT_FALSE(item.IsActive());
  ZEKDialog::SetActiveDialog(&Dialog());
  EXPECT_TRUE(item.IsActive());
  ZEKDialog::SetActiveDialog(nullptr);
}

// Item style 32 or the password type forces Roman input even for an exempt item. Otherwise an
// exempt item is free of it, and any other item follows its dialog, here one created with the
// option that forces it.
TEST_F(ZEKItemTest, RomanInputIsForcedForPasswordsUnlessExemptElseAsTheDialogSays) {
  struct Case {
    const char* type;
    int32_t style;
    bool exempt;
    bool forced;
  };
  const Case cases[] = {
      {kItemType, 32, true, true},
      {"ZEK Password Text Edit Type", 0, true, true},
      {kItemType, 0, true, false},
      {kItemType, 0, false, true},
  };
  ZEKDialog& roman =
      *TestModelDialog::New(client(), "Roman", kPaletteStyle, {}, ZEKDialog::kForcesRomanInput);
  for (const Case& c : cases) {
    TestModelItem item(&roman, 9, c.type);
    item.SetItemStyle(c.style);
    item.SetRomanInputExempt(c.exempt);
    EXPECT_EQ(item.IsRomanInputForced(), c.forced) << c.type << " " << c.style;
  }
  TestModelItem plain(&Dialog(), 9);
  EXPECT_EQ(plain.IsRomanInputForced(), Dialog().IsRomanInputForced());
}

// For a built-in type on the list, setting the flag has no effect and it reads false. The list is
// matched by exact name: the lower-case spelling is not on it, and neither are two types whose
// names start like the built-in ones.
TEST_F(ZEKItemTest, TheEditFlagIsStoredOnlyOutsideTheBuiltInList) {
  struct Case {
    const char* type;
    bool stored;
  };
  for (const Case& c :
       {Case{"ZEK Text Edit Type", false}, Case{"ZEK User Type", false},
        Case{"ZEK Picture Push Button Type", true}, Case{"ZEK Multi Column List View Type", true},
        Case{"Plug-in Custom Type", true}, Case{"zek text edit type", true}}) {
    TestModelItem item(&Dialog(), 9, c.type);
    item.SetEditFlag(true);
    EXPECT_EQ(item.GetEditFlag(), c.stored) << c.type;
  }
}

TEST_F(ZEKItemTest, ATypeNameOfAnyLengthIsKept) {
  const std::string longName(1024, 'x');
  TestModelItem item(&Dialog(), 9, longName.c_str());
  EXPECT_EQ(item.GetItemType(), longName);
  TestModelItem unnamed(&Dialog(), 9, nullptr);
  EXPECT_STREQ(unnamed.GetItemType(), "");
}

// A disabled item shows its disabled picture even when its value is true, so changing the selected
// picture then invalidates nothing. The id and name are stored whether or not the picture shows.
TEST_F(ZEKItemTest, APictureSetterInvalidatesOnlyWhenThatPictureShows) {
  using Kind = ZEKItem::PictureKind;
  struct Case {
    Kind kind;
    bool enabled;
    bool value;
    bool rollover;
    bool invalidates;
  };
  const Case cases[] = {
      {Kind::kNormal, true, false, false, true},    {Kind::kNormal, true, true, false, false},
      {Kind::kSelected, true, true, false, true},   {Kind::kSelected, false, true, false, false},
      {Kind::kDisabled, false, false, false, true}, {Kind::kDisabled, true, false, false, false},
      {Kind::kRollover, true, false, true, true},   {Kind::kRollover, false, false, false, false},
  };
  for (const Case& c : cases) {
    TestModelItem item(&Dialog(), 9);
    item.Enable(c.enabled);
    item.SetBooleanValue(c.value);
    item.SetRollover(c.rollover);
    // Drops the entries left by the three setters above, so the count covers SetPictureID alone.
    item.Take();
    item.SetPictureID(c.kind, 128, "Picture");
    EXPECT_EQ(item.Count("Invalidate"), c.invalidates ? 1 : 0) << static_cast<int>(c.kind);
    int32_t id = 0;
    const char* name = nullptr;
    item.GetPictureID(c.kind, id, name);
    EXPECT_EQ(id, 128);
    EXPECT_STREQ(name, "Picture");
  }
  TestModelItem item(&Dialog(), 9);
  // A negative id is kept as it is, and a null name reads back as an empty string.
  item.SetPictureID(Kind::kNormal, -5, nullptr);
  int32_t id = 0;
  const char* name = nullptr;
  item.GetPictureID(Kind::kNormal, id, name);
  EXPECT_EQ(id, -5);
  EXPECT_STREQ(name, "");
}

// In the first case the focus goes back to 1, next to the leaving item, rather than on to 4. A
// text item with a negative id is not chosen: the second case passes -3 and gives the focus to 4,
// and the fourth finds nobody and returns false.
TEST_F(ZEKItemTest, TheFocusGoesToTheNearestTextItemAndSelectsItUnlessAListBox) {
  struct Case {
    // The items in order: id, whether a text item, type; the item giving up the focus is id 5.
    std::vector<std::pair<int32_t, bool>> items;
    int32_t focus;  // 0: none
  };
  const Case cases[] = {
      {{{1, true}, {5, false}, {3, false}, {4, true}}, 1},
      {{{1, true}, {5, false}, {-3, true}, {4, true}}, 4},
      {{{5, false}, {2, false}, {3, true}}, 3},
      {{{5, false}, {-2, true}}, 0},
      {{{5, false}}, 0},
  };
  for (const Case& c : cases) {
    TestModelDialog& dialog = NewDialog("Focus");
    ZEKDialog::SetActiveDialog(&dialog);
    DialogTestItem* leaving = nullptr;
    for (const auto& [id, text] : c.items) {
      DialogTestItem* item = AddItem(dialog, id);
      item->SetTextItem(text);
      if (id == 5) leaving = item;
    }
    // Adding items may have set a focus; clearing it makes sure that a focus found below comes
    // from the call under test.
    dialog.SetFocusItem(nullptr);
    EXPECT_EQ(leaving->FocusNeighbourTextItem(), c.focus != 0);
    ZEKItem* focus = dialog.GetFocusItem();
    EXPECT_EQ(focus != nullptr ? focus->GetID() : 0, c.focus);
    if (focus != nullptr) {
      EXPECT_EQ(static_cast<DialogTestItem*>(focus)->Count("SelectAll"), 1);
    }
    // The active dialog is global, so it is cleared before the dialog it points to is destroyed.
    ZEKDialog::SetActiveDialog(nullptr);
    dialog.Destroy();
  }
  TestModelDialog& dialog = NewDialog("Lists");
  ZEKDialog::SetActiveDialog(&dialog);
  DialogTestItem& leaving = *AddItem(dialog, 5);
  auto* list =
      static_cast<DialogTestItem*>(dialog.CreateItem(6, "ZEK List Box Type", {}, {}, 0, 0));
  ASSERT_NE(list, nullptr);
  list->SetTextItem(true);
  EXPECT_TRUE(leaving.FocusNeighbourTextItem());
  // The list box takes the focus like another text item, but its content is not selected.
  EXPECT_EQ(list->Count("SelectAll"), 0);
  ZEKDialog::SetActiveDialog(nullptr);
}

}  // namespace
