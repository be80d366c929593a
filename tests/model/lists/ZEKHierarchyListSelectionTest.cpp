// Clicks on the rows of a tree: plain, Command and Shift, with and without selection across
// levels; the anchor; the expand arrow; a click on no row; and the lifetime cases of the anchor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TreeFixture.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKNotifier.h"

namespace {

// Drives a small named tree through simulated clicks and checks the selected names, the active
// entry of a level and the tree-wide active entry, which is the anchor of a Shift range. The
// fixture builds the outline and finds entries by name. Most cases send a click through its
// helper; those that must question the tracker afterwards set one up themselves. State carries
// over from click to click, so the order of the clicks is part of a case.
constexpr uint32_t kShift = TrackerModifier::kShift;
constexpr uint32_t kCommand = TrackerModifier::kCommand;
constexpr uint32_t kOption = TrackerModifier::kOption;
// A2 is a collapsed branch: a range over the leaves goes through it all the same.
constexpr const char* kOutline = "A(A1 A2(A2a A2b) A3) B C(C1 C2)";

class ZEKHierarchyListSelectionTest : public TreeFixture {
 protected:
  void SetUp() override {
    TreeFixture::SetUp();
    Build(kOutline);
    // The entry has to exist before it can be collapsed, so this follows the build. The tests of
    // the deep active entry and of the Option click start from A2 being closed.
    E("A2").Expand(false);
  }
};

struct ClickRow {
  const char* name;
  bool multi;
  bool span;
  // Each click: the entry and its modifiers.
  std::vector<std::pair<const char*, uint32_t>> clicks;
  // Names in tree order with one blank between them, whatever the order of the clicks: C2 followed
  // by a Shift click on A3 still lists A3 first.
  const char* selected;
  // The tree-wide active entry after the last click; a dash stands for none.
  const char* anchor;
};

TEST_F(ZEKHierarchyListSelectionTest, ClicksFollowTheModifiersAndTheAnchor) {
  // With spanning, a range takes leaves and passes over the branch entries: A1 to C1 gives A2a and
  // A2b but neither A2 nor C. Within one level it takes the entries of that level, so A1 to A3
  // includes A2 itself. In the case of Shift on the anchor, the first Command click on A1 leaves B
  // alone, the second adds A1 again and makes it the anchor, and Shift then drops B.
  const std::vector<ClickRow> rows = {
      {"plain", true, true, {{"A1", 0}, {"B", 0}}, "B", "B"},
      {"plain on a selected row keeps the selection",
       true,
       true,
       {{"A1", 0}, {"B", kCommand}, {"B", 0}},
       "A1 B",
       "B"},
      {"Command spans levels", true, true, {{"A1", 0}, {"C1", kCommand}}, "A1 C1", "C1"},
      {"Command keeps to the level", true, false, {{"A1", 0}, {"C1", kCommand}}, "C1", "C1"},
      {"Command off leaves one: it is the anchor",
       true,
       true,
       {{"A1", 0}, {"C1", kCommand}, {"C1", kCommand}},
       "A1",
       "A1"},
      {"Command off leaves two: no anchor",
       true,
       true,
       {{"A1", 0}, {"B", kCommand}, {"C1", kCommand}, {"C1", kCommand}},
       "A1 B",
       "-"},
      {"Shift over the leaves, collapsed ones too",
       true,
       true,
       {{"A1", 0}, {"C1", kShift}},
       "A1 A2a A2b A3 B C1",
       "A1"},
      {"Shift backwards", true, true, {{"C2", 0}, {"A3", kShift}}, "A3 B C1 C2", "C2"},
      {"Shift in the level", true, false, {{"A1", 0}, {"A3", kShift}}, "A1 A2 A3", "A1"},
      {"Shift to another level is a plain click",
       true,
       false,
       {{"A1", 0}, {"C2", kShift}},
       "C2",
       "C2"},
      {"Shift on the anchor leaves it alone",
       true,
       true,
       {{"A1", 0}, {"B", kCommand}, {"A1", kCommand}, {"A1", kCommand}, {"A1", kShift}},
       "A1",
       "A1"},
      {"single select: Command is plain", false, true, {{"A1", 0}, {"C1", kCommand}}, "C1", "C1"},
      {"single select: Shift is plain", false, true, {{"A1", 0}, {"C1", kShift}}, "C1", "C1"},
  };
  for (const ClickRow& row : rows) {
    SCOPED_TRACE(row.name);
    tree().SetMultiSelectRecursive(row.multi);
    tree().SetFlagsRecursive(row.span ? ZEKHierarchyList::kFlagSpanLevels : 0);
    // The rows share one tree. A plain click on a selected entry keeps the selection, so without
    // this reset an A1 and B left by one row would survive the opening click on A1 in the next.
    tree().DeselectAllAndClearActive();
    tree().SetTreeActiveEntry(nullptr);
    for (const auto& [name, modifiers] : row.clicks)
      Click(E(name), modifiers);
    EXPECT_EQ(Selected(), row.selected);
    EXPECT_EQ(NameOf(tree().GetTreeActiveEntry()), std::string(row.anchor));
    // Checks the deep count against the text: five blanks in "A1 A2a A2b A3 B C1" mean six names.
    // An empty text has no blank either, hence the separate case for zero.
    const std::string selected = Selected();
    const auto names =
        std::count(selected.begin(), selected.end(), ' ') + (selected.empty() ? 0 : 1);
    EXPECT_EQ(tree().CountSelectedEntriesDeep(), names);
  }
}

TEST_F(ZEKHierarchyListSelectionTest, TheActiveEntryRunsFromTheLevelToTheRoot) {
  tree().SetMultiSelectRecursive(true);
  Click(E("A2a"));
  EXPECT_TRUE(E("A2a").IsActive());
  // Each level on the path keeps its own active entry, naming the step towards the clicked one:
  // A2a in the level of A2, A2 in the level of A, A at the root.
  EXPECT_EQ(NameOf(E("A2").GetChildList()->GetActiveEntry()), std::string("A2a"));
  EXPECT_EQ(NameOf(E("A").GetChildList()->GetActiveEntry()), std::string("A2"));
  EXPECT_EQ(NameOf(tree().GetActiveEntry()), std::string("A"));
  // A2 is collapsed: the deep active entry stops above it.
  EXPECT_EQ(NameOf(tree().GetDeepActiveEntry()), std::string("A2"));
  E("A2").Expand(true);
  EXPECT_EQ(NameOf(tree().GetDeepActiveEntry()), std::string("A2a"));

  // C1 lies in another branch, so the old path must be taken down: the level of A2 ends with no
  // active entry and the root now names C.
  Click(E("C1"));
  EXPECT_FALSE(E("A2a").IsActive());
  EXPECT_EQ(E("A2").GetChildList()->GetActiveEntry(), nullptr);
  EXPECT_EQ(NameOf(tree().GetActiveEntry()), std::string("C"));
}

TEST_F(ZEKHierarchyListSelectionTest, DeepAndBranchCountsWalkInTreeOrder) {
  tree().SetMultiSelectRecursive(true);
  // Clicked out of tree order on purpose, so that the indices below show the order of the walk and
  // not that of the clicks.
  for (const char* name : {"C2", "A", "A2a", "B"})
    Click(E(name), kCommand);
  // Counts the root level alone: A and B. A2a and C2 lie deeper and appear in the deep count of
  // four.
  EXPECT_EQ(tree().CountSelectedEntries(), 2);
  EXPECT_EQ(NameOf(tree().GetSelectedEntryAtIndex(1)), std::string("B"));
  EXPECT_EQ(tree().GetSelectedEntryAtIndex(2), nullptr);
  EXPECT_EQ(tree().CountSelectedEntriesDeep(), 4);
  const std::vector<std::string> deep = {"A", "A2a", "B", "C2"};
  for (int32_t i = 0; i < 4; ++i)
    EXPECT_EQ(NameOf(tree().GetSelectedEntryDeepAtIndex(i)), deep[static_cast<size_t>(i)]);
  EXPECT_EQ(tree().GetSelectedEntryDeepAtIndex(-1), nullptr);
  // A stands for its branch, A2a in it is not counted again.
  EXPECT_EQ(tree().CountSelectedBranches(), 3);
  EXPECT_EQ(NameOf(tree().GetSelectedBranchAtIndex(1)), std::string("B"));
  EXPECT_EQ(NameOf(tree().GetSelectedBranchAtIndex(2)), std::string("C2"));
}

TEST_F(ZEKHierarchyListSelectionTest, TheArrowOpensBranchesAndKeepsTheSelection) {
  tree().SetMultiSelectRecursive(true);
  Click(E("B"));
  const Rect32 arrow = E("A").GetExpandArrowRect();
  // One unit inside the top left corner of the arrow. The vertical coordinate comes first, and the
  // casts are needed because braces refuse a narrowing conversion.
  const ZEKPoint onArrow{static_cast<int16_t>(arrow.top + 1), static_cast<int16_t>(arrow.left + 1)};
  E("A").Expand(false);

  Click(E("A"), 0, onArrow);
  EXPECT_TRUE(E("A").IsExpanded());
  EXPECT_FALSE(E("A2").IsExpanded()) << "a plain click opens only the entry";
  EXPECT_EQ(Selected(), "B");

  // A is open after the plain click, so the first Option click closes it and the second opens it
  // together with A2.
  Click(E("A"), kOption, onArrow);
  EXPECT_FALSE(E("A").IsExpanded());
  Click(E("A"), kOption, onArrow);
  EXPECT_TRUE(E("A").IsExpanded());
  EXPECT_TRUE(E("A2").IsExpanded()) << "Option opens the whole branch";
  EXPECT_EQ(Selected(), "B");
  EXPECT_EQ(NameOf(tree().GetTreeActiveEntry()), std::string("B"));
}

TEST_F(ZEKHierarchyListSelectionTest, AHandledClickTellsTheEntryAndMarksTheTrackingChanged) {
  tree().SetMultiSelectRecursive(true);
  tree().SetNotifyProcRecursive(&RecordNotify);
  const Rect32 arrow = E("A").GetExpandArrowRect();
  const ZEKPoint onArrow{static_cast<int16_t>(arrow.top + 1), static_cast<int16_t>(arrow.left + 1)};
  struct Row {
    const char* entry;
    ZEKPoint point;
    std::vector<std::string> heard;
  };
  // B is the fifth visible row, after A, A1, A2 and A3; with rows 20 high it spans 80 to 100, so a
  // vertical 85 hits it. The arrow changes no selection, so nothing is heard there.
  const std::vector<Row> rows = {
      {"B", {85, 50}, {"B ZEK Intermediate Changed Notifier"}},
      {"A", onArrow, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.entry);
    Notified().clear();
    // A new tracker for each row, so that a changed mark from B cannot carry over to the arrow
    // click.
    EntryTracker tracker;
    tracker.On(&E(row.entry)).Click(0, row.point);
    tracker.Step();
    EXPECT_EQ(Notified(), row.heard);
    EXPECT_EQ(tracker.IsChanged(), !row.heard.empty());
  }
}

TEST_F(ZEKHierarchyListSelectionTest, AClickOnNoRowDeselectsAndTellsTheFormerActiveEntry) {
  tree().SetMultiSelectRecursive(true);
  tree().SetNotifyProcRecursive(&RecordNotify);
  Click(E("B"));
  Click(E("C"), kCommand);
  EntryTracker tracker;
  // No entry is set on the tracker, which makes this a click on no row.
  tracker.Click(0);
  EXPECT_FALSE(tree().TrackEntries(&tracker));
  EXPECT_EQ(Selected(), "");
  EXPECT_EQ(tree().GetActiveEntry(), nullptr);
  // B and C both lose their selection, but C was clicked last and is the active entry, so it alone
  // is told.
  EXPECT_EQ(Notified(), (std::vector<std::string>{"C ZEK User Changed Notifier"}));

  // Moves and edge crossings over no row change nothing.
  Click(E("B"));
  Notified().clear();
  for (const int32_t action :
       {TrackerAction::kMove, TrackerAction::kEnter, TrackerAction::kLeave}) {
    tracker.SetAction(action);
    EXPECT_FALSE(tree().TrackEntries(&tracker));
  }
  EXPECT_EQ(Selected(), "B");
  EXPECT_TRUE(Notified().empty());
}

TEST_F(ZEKHierarchyListSelectionTest, AShiftClickAfterTheAnchorsBranchWasDeletedIsAPlainClick) {
  tree().SetMultiSelectRecursive(true);
  Click(E("A2a"));
  Click(E("A3"), kShift);
  // Removes A and with it the anchor A2a two levels below. The anchor must become null here, or
  // the next Shift click would start a range from a destroyed entry.
  tree().RemoveEntry(0);
  EXPECT_EQ(tree().GetTreeActiveEntry(), nullptr);
  Click(E("C2"), kShift);
  EXPECT_EQ(Selected(), "C2");
  EXPECT_EQ(NameOf(tree().GetTreeActiveEntry()), std::string("C2"));
}

TEST_F(ZEKHierarchyListSelectionTest, ManyRowsChangedAtOnceRedrawTheItemOnce) {
  tree().SetMultiSelectRecursive(true);
  std::string outline = "R(";
  for (int i = 0; i < 100; ++i)
    outline += "r" + std::to_string(i) + " ";
  Build(outline + ")");
  Click(E("r0"));
  // Empties the record of calls, so that the counts below cover the Shift click alone.
  treeItem().Take();
  Click(E("r99"), kShift);
  EXPECT_EQ(tree().CountSelectedEntriesDeep(), 100);
  EXPECT_EQ(treeItem().Count("Invalidate"), 1);
  // The anchor's own deselection before the range may redraw its row alone.
  EXPECT_LE(treeItem().Count("InvalidateRect"), 1);
}

}  // namespace
