// Who hears a toolkit dialog's news, and dialogs and items that die in their own procedures:
// each destroy procedure runs once with its own handle, and the handles fail at once.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RouteFixture.h"

namespace {

using ::testing::ElementsAre;

}  // namespace

// The procedures are static because the suites take plain function pointers; each finds the
// running test through Self(). News go into heard and destructions into destroyed as short texts,
// so one matcher can compare who was called, for which item and in what order.
class NotifyAndDestroyTest : public RouteFixture {
 public:
  void SetUp() override {
    RouteFixture::SetUp();
    heard.clear();
    destroyed.clear();
    kept = nullptr;
  }
  // "who: type item-id", and whether the notifier names the right item and dialog.
  void Note(const char* who, ZEKNotifierRef notifier, ZEKItemRef expectedItem,
            ZEKDialogRef expectedDialog) {
    const ZEKItemRef item = notifiers->GetItem(notifier);
    std::string line = std::string(who) + ": " + TypeOf(notifier);
    if (item != nullptr) line += " " + std::to_string(items->GetID(item));
    heard.push_back(line);
    // Null means the item is not checked against the receiver: a group or dialog procedure is
    // handed news about an item inside it, so there the id in the line tells which one.
    if (expectedItem != nullptr) {
      EXPECT_EQ(item, expectedItem) << line;
    }
    EXPECT_EQ(notifiers->GetDialog(notifier), expectedDialog) << line;
    // Kept past the call on purpose, as the latest notifier heard, so that a test can ask whether
    // it still answers.
    kept = notifier;
  }
  static void NoteBox(ZEKItemRef item, ZEKNotifierRef notifier) {
    Self().Note("box", notifier, item, Self().items->GetDialog(item));
  }
  static void NoteGroup(ZEKItemRef group, ZEKNotifierRef notifier) {
    NotifyAndDestroyTest& f = Self();
    f.Note("group", notifier, nullptr, f.items->GetDialog(group));
  }
  static void NoteDialog(ZEKDialogRef dialog, ZEKNotifierRef notifier) {
    NotifyAndDestroyTest& f = Self();
    f.Note("dialog", notifier, nullptr, dialog);
    // Passing the notifier on is what lets a click on OK end a modal run; a procedure that kept it
    // to itself would leave the run going.
    f.dialogs->DefaultNotify(dialog, notifier);
  }
  static void DialogGone(ZEKDialogRef dialog) {
    // Writes "dialog 1" when the handle is the one in the member dialog and "dialog 0" for
    // another, so the text shows whether the procedure got its own handle.
    Self().destroyed.push_back("dialog " + std::to_string(dialog == Self().dialog ? 1 : 0));
  }
  static void ItemGone(ZEKItemRef item) {
    NotifyAndDestroyTest& f = Self();
    // The id comes from the map and not from GetID, which answers 0 for a handle that is gone; a
    // handle MakeDialog did not note shows as -1.
    f.destroyed.push_back("item " + std::to_string(f.ids.count(item) != 0 ? f.ids.at(item) : -1));
  }
  static NotifyAndDestroyTest& Self() { return static_cast<NotifyAndDestroyTest&>(Current()); }

  // Makes the dialog and notes its items' handles and ids, each with the destroy procedure.
  void MakeDialog() {
    dialog = Create();
    ASSERT_NE(dialog, nullptr);
    dialogs->SetDestroyProc(dialog, &DialogGone);
    for (int32_t id : {kOK, kCancel, kBox, kGroup, kInside}) {
      const ZEKItemRef item = dialogs->GetItem(dialog, id);
      ASSERT_NE(item, nullptr) << id;
      ids[item] = id;
      items->SetDestroyProc(item, &ItemGone);
    }
  }
  // Searches by value since the map is keyed by handle. Entries stay after an item is destroyed,
  // so this still returns the dead handle that ExpectGone needs; an id that was not noted gives
  // null.
  ZEKItemRef Item(int32_t id) {
    for (const auto& [item, itemID] : ids) {
      if (itemID == id) return item;
    }
    return nullptr;
  }
  // A handle that no longer verifies: the dialog entries with codes answer 'Parm'.
  void ExpectGone(ZEKDialogRef handle) {
    ZEKItemRef out = nullptr;
    EXPECT_EQ(dialogs->GetFirstItem(handle, &out), ZEK_DIALOG_ERR_PARM);
    EXPECT_EQ(dialogs->GetUserData(handle), 0u);
  }
  void ExpectGone(ZEKItemRef handle) {
    EXPECT_EQ(items->GetID(handle), 0);
    EXPECT_EQ(items->GetDialog(handle), nullptr);
  }

  ZEKDialogRef dialog = nullptr;
  std::map<ZEKItemRef, int32_t> ids;
  std::vector<std::string> heard;
  std::vector<std::string> destroyed;
  ZEKNotifierRef kept = nullptr;
};

TEST_F(NotifyAndDestroyTest, AnItemsOwnProcedureHearsItsClickAndTheDialogDoesNot) {
  ASSERT_NO_FATAL_FAILURE(MakeDialog());
  // The box has id 3 and its own procedure, so its click stops there, and the dialog's procedure
  // hears just the OK click, item 1.
  items->SetNotifyProc(Item(kBox), &NoteBox);
  dialogs->SetNotifyProc(dialog, &NoteDialog);
  Click(dialog, "Remember");
  Click(dialog, "OK");
  EXPECT_EQ(dialogs->RunModal(dialog), kOK);
  EXPECT_THAT(heard, ElementsAre("box: ZEK User Changed Notifier 3",
                                 "dialog: ZEK User Changed Notifier 1"));
  EXPECT_TRUE(items->GetBooleanValue(Item(kBox)));
  EXPECT_EQ(notifiers->GetItem(kept), nullptr) << "a notifier lives for its call only";
  EXPECT_EQ(notifiers->GetDialog(kept), nullptr);
  dialogs->Destroy(dialog);
}

TEST_F(NotifyAndDestroyTest, AButtonWithoutAProcedureIsHeardByItsGroupThenByTheDialog) {
  ASSERT_NO_FATAL_FAILURE(MakeDialog());
  items->SetNotifyProc(Item(kGroup), &NoteGroup);
  // Set twice, called once.
  dialogs->SetNotifyProc(dialog, &NoteDialog);
  dialogs->SetNotifyProc(dialog, &NoteDialog);
  Click(dialog, "Inside");
  // Plays between the two clicks on Inside, during the run. The second click therefore reaches the
  // group alone, and OK ends the run without a line in heard because the dialog has no procedure
  // by then.
  Then([this] { dialogs->SetNotifyProc(dialog, nullptr); });
  Click(dialog, "Inside");
  Click(dialog, "OK");
  EXPECT_EQ(dialogs->RunModal(dialog), kOK);
  EXPECT_THAT(heard, ElementsAre("group: ZEK User Changed Notifier 11",
                                 "dialog: ZEK User Changed Notifier 11",
                                 "group: ZEK User Changed Notifier 11"));
  dialogs->Destroy(dialog);
}

// Outside a run the window's own news reach the dialog's procedure without an item.
TEST_F(NotifyAndDestroyTest, AResizeADragAndTheCloseBoxOutsideARunAreHeardWithoutAnItem) {
  constexpr int32_t kResizableDocument = 4;
  dialog = Create(kResizableDocument);
  ASSERT_NE(dialog, nullptr);
  dialogs->SetNotifyProc(dialog, &NoteDialog);
  dialogs->Show(dialog, 1);
  const WindowRef window = dialogs->GetWindowRef(dialog);
  // Asks for the region anew at each call, because the first drag changes the window's size. Point
  // takes the vertical value first: top 20 and bottom 40 give v 30.
  const auto centre = [window](WindowRegionCode code) {
    Rect r{};
    GetWindowBounds(window, code, &r);
    return Point{static_cast<int16_t>((r.top + r.bottom) / 2),
                 static_cast<int16_t>((r.left + r.right) / 2)};
  };
  const Point grow = centre(kWindowGrowRgn);
  sim::Input().Drag(grow, {static_cast<int16_t>(grow.v + 40), static_cast<int16_t>(grow.h + 30)},
                    3);
  // Without a modal run the test has to pump the events itself, so that the resize is finished
  // before the title bar is measured.
  sim::PumpUntilIdle();
  const Point title = centre(kWindowDragRgn);
  sim::Input().Drag(title, {static_cast<int16_t>(title.v + 20), static_cast<int16_t>(title.h + 10)},
                    2);
  sim::PumpUntilIdle();
  RequestClose(window);
  EXPECT_THAT(heard,
              ElementsAre("dialog: ZEK Bounds Changed Notifier", "dialog: ZEK Window Moved By Drag",
                          "dialog: ZEK Close Hit Notifier"));
  dialogs->Destroy(dialog);
}

TEST_F(NotifyAndDestroyTest, ADialogDestroyedInItsProcedureEndsItsRunWithZero) {
  ASSERT_NO_FATAL_FAILURE(MakeDialog());
  dialogs->SetNotifyProc(dialog,
                         [](ZEKDialogRef d, ZEKNotifierRef) { Current().dialogs->Destroy(d); });
  Click(dialog, "Remember");
  EXPECT_EQ(dialogs->RunModal(dialog), 0);
  ExpectGone(dialog);
  for (const auto& [item, id] : ids)
    ExpectGone(item);
  // Each once: the dialog first, then its items in whatever order the window drops them.
  ASSERT_FALSE(destroyed.empty());
  EXPECT_EQ(destroyed.front(), "dialog 1");
  EXPECT_EQ(destroyed.size(), 1 + ids.size());
  for (int32_t id : {kOK, kCancel, kBox, kGroup, kInside})
    EXPECT_EQ(std::count(destroyed.begin(), destroyed.end(), "item " + std::to_string(id)), 1);
}

TEST_F(NotifyAndDestroyTest, AnItemThatDestroysItselfInItsProcedureGoesAloneAndAtOnce) {
  ASSERT_NO_FATAL_FAILURE(MakeDialog());
  items->SetNotifyProc(Item(kBox), [](ZEKItemRef item, ZEKNotifierRef) {
    NotifyAndDestroyTest& f = Self();
    f.items->Destroy(item);
    // Checked inside the procedure, while the click is still being handled: the handle must fail
    // right after Destroy, not once the run is over.
    f.ExpectGone(item);
  });
  Click(dialog, "Remember");
  Click(dialog, "OK");
  EXPECT_EQ(dialogs->RunModal(dialog), kOK);
  EXPECT_THAT(destroyed, ElementsAre("item 3"));
  EXPECT_EQ(dialogs->GetItem(dialog, kBox), nullptr);
  dialogs->Destroy(dialog);
}

TEST_F(NotifyAndDestroyTest, DestroyingAGroupDestroysWhatItHoldsFirst) {
  ASSERT_NO_FATAL_FAILURE(MakeDialog());
  dialogs->DestroyItem(dialog, Item(kGroup));
  EXPECT_THAT(destroyed, ElementsAre("item 11", "item 10"));
  ExpectGone(Item(kGroup));
  ExpectGone(Item(kInside));
  EXPECT_EQ(dialogs->GetItem(dialog, kInside), nullptr);
  EXPECT_NE(dialogs->GetItem(dialog, kOK), nullptr);
  dialogs->Destroy(dialog);
  // Two entries come from the group, then the dialog's own at index 2, then OK, Cancel and the
  // box: 2 + 1 + 3 = 6. The items already gone are not reported again.
  ASSERT_EQ(destroyed.size(), 6u);
  EXPECT_EQ(destroyed[2], "dialog 1");
}
