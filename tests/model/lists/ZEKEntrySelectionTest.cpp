// Clicks and keys on entries: the selection rules of single- and multi-select lists, the
// keyboard targets, and what the list hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryTracker.h"
#include "ListFixture.h"

namespace {

using TrackerModifier::kCommand;
using TrackerModifier::kShift;

// Sends presses and keys to entries of a six-row list and reads back the selection, the active
// entry and the item's redraw calls. The texts are in alphabetical order, "ant" at index 0 to
// "fox" at 5, and the tables name rows by these indices. Table tests call Prepare before each row,
// so no row depends on what the one before left behind.
class ZEKEntrySelectionTest : public ListFixture {
 protected:
  void SetUp() override {
    ListFixture::SetUp();
    AddTexts({"ant", "bee", "cat", "dog", "eel", "fox"});
  }
  // Multi-select is set before the rows are selected, so that several can stay selected together.
  // The active entry comes last because Select(true) also makes its entry active; an active index
  // of -1 then clears it.
  void Prepare(bool multi, const std::vector<int32_t>& selected, int32_t active) {
    list().SetMultiSelect(multi);
    list().DeselectAllExcept(nullptr);
    for (const int32_t i : selected)
      list().GetEntryAtIndex(i)->Select(true);
    list().SetActiveEntry(active >= 0 ? list().GetEntryAtIndex(active) : nullptr);
  }
  int32_t ActiveIndex() {
    return list().GetActiveEntry() != nullptr ? list().GetActiveEntry()->GetIndex() : -1;
  }
  EntryTracker tracker_;
};

// The active entry is the anchor of a shift click: with 1 active, a click on 4 selects 1 to 4 and
// makes 4 active, and without an anchor the range starts at 0. Command on a selected row takes it
// out and leaves no active entry, even when another row was the active one. Only the shift click
// on the anchor itself answers false; a plain click on the row already selected still answers
// true.
TEST_F(ZEKEntrySelectionTest, ClicksSelectByTheListsRules) {
  struct Row {
    const char* name;
    bool multi;
    std::vector<int32_t> selected;
    int32_t active;
    int32_t clicked;
    uint32_t modifiers;
    bool result;
    std::vector<int32_t> after;
    int32_t activeAfter;
  };
  const std::vector<Row> rows = {
      {"plain, single", false, {1}, 1, 3, 0, true, {3}, 3},
      {"plain on the selected row", false, {3}, 3, 3, 0, true, {3}, 3},
      {"plain, multi", true, {0, 1}, 1, 4, 0, true, {4}, 4},
      {"command adds", true, {1}, 1, 4, kCommand, true, {1, 4}, 4},
      {"command removes", true, {1, 4}, 4, 1, kCommand, true, {4}, -1},
      {"command in a single list is plain", false, {1}, 1, 4, kCommand, true, {4}, 4},
      {"shift from the anchor", true, {1}, 1, 4, kShift, true, {1, 2, 3, 4}, 4},
      {"shift upwards", true, {4}, 4, 2, kShift, true, {2, 3, 4}, 2},
      {"shift without anchor", true, {}, -1, 2, kShift, true, {0, 1, 2}, 2},
      {"shift on the anchor", true, {3}, 3, 3, kShift, false, {3}, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Prepare(row.multi, row.selected, row.active);
    ZEKEntry* entry = list().GetEntryAtIndex(row.clicked);
    EXPECT_EQ(entry->DefaultTrack(&tracker_.Click(row.modifiers)), row.result);
    EXPECT_EQ(Selected(), row.after);
    EXPECT_EQ(ActiveIndex(), row.activeAfter);
    EXPECT_EQ(list().CountSelectedEntries(), static_cast<int32_t>(row.after.size()));
  }
}

// A single selected row is where a move starts. In two columns up and down step by 2 and stop at
// the ends: 2 goes to 4, 4 goes to 5 rather than 6, and 1 goes to 0. Left and right need two
// columns. A move that can't leave its row answers false and keeps the selection.
TEST_F(ZEKEntrySelectionTest, KeysMoveTheSelectionWithinTheList) {
  constexpr uint16_t kHome = 4, kEnd = 5, kLeft = 28, kRight = 29, kUp = 30, kDown = 31;
  struct Row {
    uint16_t key;
    bool twoColumns;
    std::vector<int32_t> selected;
    bool result;
    std::vector<int32_t> after;
  };
  const std::vector<Row> rows = {
      {kDown, false, {2}, true, {3}},    {kUp, false, {2}, true, {1}},
      {kUp, false, {0}, false, {0}},     {kDown, false, {5}, false, {5}},
      {kDown, false, {}, true, {0}},     {kUp, false, {1, 3}, true, {0}},
      {kDown, false, {1, 3}, true, {0}}, {kLeft, false, {2}, false, {2}},
      {kLeft, true, {2}, true, {1}},     {kRight, true, {2}, true, {3}},
      {kRight, true, {5}, false, {5}},   {kLeft, true, {1, 3}, false, {1, 3}},
      {kDown, true, {2}, true, {4}},     {kDown, true, {4}, true, {5}},
      {kUp, true, {1}, true, {0}},       {kHome, false, {4}, true, {0}},
      {kEnd, false, {1}, true, {5}},     {6, false, {1}, false, {1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.key) + (row.twoColumns ? " in two columns" : ""));
    list().SetMultiColumn(row.twoColumns);
    list().SetEntryWidth(row.twoColumns ? 50 : 0);
    list().SetBoundsRect(listItem().GetBoundsRect());
    // The last selected index becomes the active one, so {1, 3} starts with 3 active, yet up and
    // down both go to 0 and left does nothing.
    Prepare(true, row.selected, row.selected.empty() ? -1 : row.selected.back());
    // Entry 0 receives each key whatever is selected, which shows that the move depends on the
    // list's selection and not on the entry that was handed the key.
    ZEKEntry* entry = list().GetEntryAtIndex(0);
    EXPECT_EQ(entry->TrackKeyboard(&tracker_.Key(row.key)), row.result);
    EXPECT_EQ(Selected(), row.after);
  }
}

TEST_F(ZEKEntrySelectionTest, KeysDoNothingInAnEmptyListOrWithCommand) {
  ZEKEntry& entry = *list().GetEntryAtIndex(0);
  EXPECT_FALSE(entry.TrackKeyboard(&tracker_.Key(31, 0, kCommand)));
  // Detaching keeps the entry alive through RemoveAllEntries, so it can still be handed keys with
  // the list empty. The test owns it from here and deletes it at the end.
  list().DetachEntry(entry);
  list().RemoveAllEntries();
  for (const uint16_t key : {4, 5, 30, 31}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(entry.TrackKeyboard(&tracker_.Key(key)));
  }
  delete &entry;
}

// Letter case is ignored: from "bee", 'C' selects "cat", and 'e' then passes over "dog" to reach
// "eel". A key without a character is answered true but leaves the selection alone.
TEST_F(ZEKEntrySelectionTest, TypingMovesToTheNextEntryWithThatLetterOrSearches) {
  ZEKEntry& first = *list().GetEntryAtIndex(0);
  Prepare(false, {1}, 1);
  EXPECT_TRUE(first.TrackKeyboard(&tracker_.Key(99, 'C')));
  EXPECT_EQ(Selected(), std::vector<int32_t>{2});
  EXPECT_EQ(list().GetTypeAheadLength(), 0) << "the next entry wins without the buffer";
  EXPECT_TRUE(first.TrackKeyboard(&tracker_.Key(99, 'e')));
  EXPECT_EQ(Selected(), std::vector<int32_t>{4});
  EXPECT_TRUE(first.TrackKeyboard(&tracker_.Key(0, 0)));
  EXPECT_EQ(Selected(), std::vector<int32_t>{4});
}

TEST_F(ZEKEntrySelectionTest, SelectingAgainStillReportsButDoesNotRedraw) {
  ZEKEntry& entry = *list().GetEntryAtIndex(2);
  entry.Select(true);
  // Take drops the calls recorded so far, so the counts below cover only the second Select(true)
  // and then the deselection, which accounts for the single InvalidateRect.
  listItem().Take();
  entry.Select(true);
  EXPECT_EQ(listItem().Count("InvalidateRect"), 0);
  EXPECT_EQ(list().GetActiveEntry(), &entry);
  entry.Select(false);
  EXPECT_EQ(listItem().Count("InvalidateRect"), 1);
  EXPECT_EQ(list().CountSelectedEntries(), 0);
}

TEST_F(ZEKEntrySelectionTest, SelectedEntriesAreCountedAndWalkedInOrder) {
  Prepare(true, {0, 2, 5}, -1);
  ASSERT_EQ(list().CountSelectedEntries(), 3);
  std::vector<int32_t> walked;
  // The fourth step asks past the last selected entry and must get null, recorded as -1.
  for (int32_t n = 0; n < 4; ++n) {
    const ZEKEntry* entry = list().GetSelectedEntryAtIndex(n);
    walked.push_back(entry != nullptr ? entry->GetIndex() : -1);
  }
  EXPECT_EQ(walked, (std::vector<int32_t>{0, 2, 5, -1}));
  EXPECT_EQ(list().GetSelectedEntryAtIndex(1)->GetIndex(), 2) << "backwards after the walk";
  // With 2 removed, the selected entry at 5 moves down to 4 and becomes the second selected one,
  // so a position kept from the earlier walk would give a wrong answer.
  list().RemoveEntry(2);
  EXPECT_EQ(list().CountSelectedEntries(), 2);
  EXPECT_EQ(list().GetSelectedEntryAtIndex(1)->GetIndex(), 4);
}

TEST_F(ZEKEntrySelectionTest, SelectByTextSelectsOnlyThePrefixMatch) {
  Prepare(true, {0, 4}, -1);
  list().SelectByText("Do");
  EXPECT_EQ(Selected(), std::vector<int32_t>{3});
  list().SelectByText("zz");
  EXPECT_EQ(Selected(), std::vector<int32_t>{5}) << "the nearest stage finds the last text";
}

}  // namespace

namespace {

// The 40 added rows make 46, and the shift click on the last, index 45, selects them all from the
// anchor at 0. Single rows may be invalidated up to kBulkRows times before one Invalidate covers
// the whole item; deselecting them all again costs one Invalidate too.
TEST_F(ZEKEntrySelectionTest, AChangeOfManyRowsInvalidatesTheItemOnce) {
  for (int i = 0; i < 40; ++i)
    Add("row");
  list().SetMultiSelect(true);
  list().GetEntryAtIndex(0)->Activate(true);
  listItem().Take();
  EntryTracker tracker;
  list().GetEntryAtIndex(45)->DefaultTrack(&tracker.Click(kShift));
  EXPECT_EQ(list().CountSelectedEntries(), 46);
  EXPECT_LE(listItem().Count("InvalidateRect"), ZEKList::kBulkRows);
  EXPECT_EQ(listItem().Count("Invalidate"), 1);
  listItem().Take();
  list().DeselectAllExcept(nullptr);
  EXPECT_EQ(listItem().Count("Invalidate"), 1);
}

}  // namespace

namespace {

std::vector<ZEKEntryRef> gNotified;

void RecordNotify(ZEKEntryRef entry, ZEKNotifierRef) {
  gNotified.push_back(entry);
}

// A press outside the rows also notifies index 1, the first of the selected {1, 3}. With
// kStyleDeselectOutside such a press keeps the selection and notifies no one, unless an entry is
// active: then that entry, 4 here, is notified. The list is left without an active entry in every
// row.
TEST_F(ZEKEntrySelectionTest, TrackingTheRowsClearsTheSelectionAndNotifiesOnce) {
  list().SetNotifyProc(&RecordNotify);
  struct Row {
    const char* name;
    int32_t style;
    ZEKPoint point;
    int32_t active;
    std::vector<int32_t> after;
    int32_t notified;  // index, -1: none
  };
  const std::vector<Row> rows = {
      {"on a row", 0, {25, 5}, -1, {}, 1},
      {"outside the rows", 0, {200, 5}, -1, {}, 1},
      {"outside, keeping the selection", ZEKList::kStyleDeselectOutside, {200, 5}, -1, {1, 3}, -1},
      {"with an active entry", ZEKList::kStyleDeselectOutside, {200, 5}, 4, {1, 3}, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    gNotified.clear();
    listItem().SetItemStyle(row.style);
    Prepare(true, {1, 3}, row.active);
    EXPECT_EQ(list().TrackEntries(&tracker_.Click(0, row.point)), 0);
    EXPECT_EQ(Selected(), row.after);
    EXPECT_EQ(list().GetActiveEntry(), nullptr);
    const std::vector<ZEKEntryRef> expected =
        row.notified >= 0
            ? std::vector<ZEKEntryRef>{list().GetEntryAtIndex(row.notified)->GetEntryRef()}
            : std::vector<ZEKEntryRef>{};
    EXPECT_EQ(gNotified, expected);
  }
  // Click prepares the tracker and SetAction then turns the press into a move; only the result 0
  // is checked for it.
  tracker_.Click(0).SetAction(TrackerAction::kMove);
  EXPECT_EQ(list().TrackEntries(&tracker_), 0);
}

}  // namespace
