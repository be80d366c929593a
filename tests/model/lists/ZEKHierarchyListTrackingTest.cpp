// A tree row following the mouse: the in-place edit's start on the virtual clock, the hand-over
// that must not loop, and track procedures that remove their own entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TreeFixture.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/TrackerActions.h"
#include "model/lists/ZEKInPlaceEdit.h"

namespace {

// Drives tree entry A with hand-made mouse actions on a virtual clock and checks when the edit
// item appears. Mouse and Idle both move the clock through At and run the timers; Mouse then also
// passes the tracker to the entry. The shared tracker, the elapsed time and the static timer table
// carry one step over to the next, so times within a sequence must not go backwards. The last two
// tests call Track directly and leave the clock alone.
constexpr int32_t kEditInPlace = ZEKHierarchyList::kStyleEditInPlace;
constexpr ZEKRect kTextRect{0, 20, 20, 100};
// Two units inside the text rectangle on each side, so the bounds check can tell which of the two
// rectangles the edit item was placed from.
constexpr ZEKRect kCachedRect{2, 22, 18, 98};
// Points are v, h and rectangles top, left, bottom, right. The text spans h 20 to 100, so h 50
// hits it, while h 10 at the same height falls to its left.
constexpr ZEKPoint kOnText{5, 50};
constexpr ZEKPoint kOffText{5, 10};

// Runs inside the entry's own Track and takes that entry out of its list, so nothing after the
// call may count on the entry still being there.
unsigned char RemoveOwnEntry(ZEKListEntryRef ref, ZEKTrackerRef) {
  ZEKListEntry* entry = ZEKListEntry::FromRef(ref);
  entry->GetList()->RemoveEntry(entry->GetIndex());
  return 0;
}

class ZEKHierarchyListTrackingTest : public TreeFixture {
 protected:
  void SetUp() override {
    TreeFixture::SetUp();
    Build("A B");
    tree().SetEntryWidth(0);
    tree().SetEntryTextRect(kTextRect);
    E("A").SetCachedRect(kCachedRect);
    edit_ = std::make_unique<TestModelItem>(&treeDialog(), 3);
    // Starts hidden because Editing() takes visibility as the sign of a running edit.
    edit_->Show(false);
    treeItem().SetEdit(edit_.get());
    treeItem().SetItemStyle(kEditInPlace);
    // The item in use is static state and would outlast a test; once cleared, a null answer means
    // this test started no edit.
    ZEKInPlaceEdit::Clear();
  }
  void TearDown() override {
    // Unhooked before it is destroyed, so the tree item is not left pointing at a deleted edit
    // item.
    treeItem().SetEdit(nullptr);
    edit_.reset();
    TreeFixture::TearDown();
  }

  // One mouse action on entry A at the time, the timers served first as the event loop does.
  void Mouse(uint32_t at, int32_t action, uint32_t modifiers = 0, ZEKPoint point = kOnText) {
    tracker_.On(&E("A"));
    tracker_.SetAction(action);
    tracker_.SetModifiers(modifiers);
    tracker_.SetMouseState(action == TrackerAction::kMouseDown ? 1 : 0);
    tracker_.SetPoint(point);
    // Whatever is due by now fires before the row sees the action, so an action can only call off
    // a start that is still pending.
    TimerTable::RunTimers(&tracker_, true, At(at));
    E("A").Track(&tracker_);
  }
  // Serves the timers at the time, in milliseconds from the test's start.
  void Idle(uint32_t at) {
    tracker_.SetAction(TrackerAction::kNone);
    TimerTable::RunTimers(&tracker_, true, At(at));
  }
  // Turns a test's absolute time into the step Advance wants: with 100 elapsed, At(599) advances
  // by 499. The subtraction is unsigned, so a time before elapsed_ would wrap to a huge step.
  uint32_t At(uint32_t ms) {
    const uint32_t step = ms - elapsed_;
    elapsed_ = ms;
    return Advance(step);
  }
  bool Editing() const { return edit_->IsVisible(); }

  EntryTracker tracker_;
  std::unique_ptr<TestModelItem> edit_;
  uint32_t elapsed_ = 0;
};

TEST_F(ZEKHierarchyListTrackingTest, AReleaseOnTheTextStartsTheEditADoubleClickTimeLater) {
  Mouse(0, TrackerAction::kMouseDown);
  Mouse(100, TrackerAction::kMouseUp);
  // The wait of 500 counts from the release at 100, not from the press at 0, so 599 is the last
  // millisecond without an edit.
  Idle(599);
  EXPECT_FALSE(Editing());
  Idle(600);
  ASSERT_TRUE(Editing());
  EXPECT_EQ(ZEKInPlaceEdit::GetItemInUse(), edit_.get());
  EXPECT_EQ(edit_->GetText().NarrowData(), std::string("A"));
  // The cached rectangle is in the tree item's coordinates and the edit's bounds are in the
  // dialog's, so it is converted by way of the screen.
  ZEKRect expected = kCachedRect;
  E("A").LocalToScreenRect(expected);
  treeDialog().ScreenToLocalRect(expected);
  const ZEKRect bounds = edit_->GetBoundsRect();
  EXPECT_EQ(std::vector<int16_t>({bounds.top, bounds.left, bounds.bottom, bounds.right}),
            std::vector<int16_t>({expected.top, expected.left, expected.bottom, expected.right}));
  EXPECT_EQ(edit_->GetAttachedObject(), reinterpret_cast<uintptr_t>(&E("A")));

  // While it edits no second edit starts; once it is hidden, one may.
  Mouse(1000, TrackerAction::kMouseUp);
  EXPECT_EQ(TimerTable::Count(), 0u);
  edit_->Show(false);
  // A release with no new press before it is enough to queue a start, which shows as one timer.
  Mouse(1100, TrackerAction::kMouseUp);
  EXPECT_EQ(TimerTable::Count(), 1u);
}

TEST_F(ZEKHierarchyListTrackingTest, NoEditStartsAfterADoubleClickAMoveShiftOrAClickOffTheText) {
  struct Step {
    uint32_t at;
    int32_t action;
    uint32_t modifiers;
    ZEKPoint point;
  };
  constexpr int32_t kDown = TrackerAction::kMouseDown;
  constexpr int32_t kUp = TrackerAction::kMouseUp;
  const std::vector<std::pair<const char*, std::vector<Step>>> rows = {
      {"double click",
       {{0, kDown, 0, kOnText},
        {100, kUp, 0, kOnText},
        {200, kDown, TrackerModifier::kDoubleClick, kOnText},
        {300, kUp, TrackerModifier::kDoubleClick, kOnText}}},
      {"move",
       {{0, kDown, 0, kOnText}, {100, kUp, 0, kOnText}, {200, TrackerAction::kMove, 0, kOnText}}},
      {"shift",
       {{0, kDown, TrackerModifier::kShift, kOnText},
        {100, kUp, TrackerModifier::kShift, kOnText}}},
      {"off the text", {{0, kDown, 0, kOffText}, {100, kUp, 0, kOffText}}},
  };
  for (const auto& [name, steps] : rows) {
    SCOPED_TRACE(name);
    TimerTable::Clear();
    // The clock itself runs on between rows; only the count restarts. Left at 2000, the next row's
    // time 0 would wrap in At.
    elapsed_ = 0;
    for (const Step& step : steps)
      Mouse(step.at, step.action, step.modifiers, step.point);
    // Well past 600, when the release at 100 would have started an edit.
    Idle(2000);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(ZEKInPlaceEdit::GetItemInUse(), nullptr);
  }
}

TEST_F(ZEKHierarchyListTrackingTest, AHandOverToTheTreeItemHappensOncePerAction) {
  // The tree item finds the row again under the point, and row and item take every action: a
  // second hand-over would never end.
  tree().SetEntryWidth(30);
  tree().SetMaskRecursive(0xFFFFFFFF);
  treeItem().SetMask(0xFFFFFFFF);
  tracker_.RecordsTo(&E("A"));
  tracker_.On(&E("A"));
  tracker_.SetAction(TrackerAction::kMove);
  tracker_.SetMouseState(0);
  tracker_.SetPoint({5, 60});
  // Returning at all is the main check, since a repeated hand-over would recurse without end.
  EXPECT_FALSE(E("A").Track(&tracker_));
}

TEST_F(ZEKHierarchyListTrackingTest, ATrackProcedureMayRemoveItsOwnEntry) {
  tree().SetTrackProcRecursive(&RemoveOwnEntry);
  struct Row {
    const char* name;
    int32_t action;
    uint8_t mouseState;
  };
  const std::vector<Row> rows = {
      {"press", TrackerAction::kMouseDown, 1},
      {"key", TrackerAction::kCharacter, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each pass uses up the first entry, so the tree needs at least as many entries as there are
    // rows here.
    ZEKListEntry& entry = *tree().GetEntryAtIndex(0);
    const int32_t before = tree().CountEntries();
    EntryTracker tracker;
    if (row.action == TrackerAction::kCharacter) {
      tracker.On(&entry).Key(6, 'x');
    } else {
      tracker.On(&entry).Click(0, kOnText);
    }
    EXPECT_FALSE(entry.Track(&tracker));
    // Asks the tree and not the entry, whose reference may dangle by now.
    EXPECT_EQ(tree().CountEntries(), before - 1);
  }
}

}  // namespace
