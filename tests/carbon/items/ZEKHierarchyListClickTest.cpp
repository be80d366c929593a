// Clicks on a tree box through real mouse events: selection across levels with its anchor and
// notifiers, and the expand arrow (Option: the whole branch).
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/Events.h>
#include <sim/sim.h>

#include "TreeRunFixture.h"

namespace {

using namespace ListBoxRun;

constexpr int32_t kMultiSelectStyle = 0x1;
// A point on the text of a row, and one on the expand arrow of a root row.
constexpr int32_t kOnText = 40;
constexpr int32_t kOnArrow = 10;
// Clicks further apart than this are no double click.
constexpr UInt32 kPastDoubleClick = 600;

// Root 1 with the branch 11, 12 below it, then root 2: four rows.
void FillTree(ZEKHierarchyList& tree) {
  AddNumberedEntries(tree, 2);
  ZEKHierarchyList* branch = tree.GetEntryAtIndex(0)->CreateChildList();
  ASSERT_NE(branch, nullptr);
  AddNumberedEntries(*branch, 2, 11);
  ZEKHierarchyList* deeper = branch->GetEntryAtIndex(1)->CreateChildList();
  ASSERT_NE(deeper, nullptr);
  AddNumberedEntries(*deeper, 1, 121);
  branch->GetEntryAtIndex(1)->Expand(false);
}

// The ids of the selected entries, in the tree's walk order.
std::vector<int32_t> SelectedIDs(ZEKHierarchyList& tree) {
  std::vector<int32_t> ids;
  for (int32_t n = 0; n < tree.CountSelectedEntriesDeep(); ++n)
    ids.push_back(tree.GetSelectedEntryDeepAtIndex(n)->GetID());
  return ids;
}

// The notifier types the entry with the id heard, in order.
std::vector<std::string> HeardBy(int32_t id) {
  std::vector<std::string> types;
  for (const auto& [type, entry] : heard) {
    if (entry == id) types.push_back(type);
  }
  return types;
}

}  // namespace

using ZEKHierarchyListClickTest = TreeRunFixture;

TEST_F(ZEKHierarchyListClickTest, ClicksSelectAcrossLevelsAndTheArrowKeepsTheSelection) {
  RunWithTree(kMultiSelectStyle, &FillTree, &RecordNotifier,
              [](ZEKDialog&, ZEKHierarchyListBox& box, ZEKHierarchyList& tree) {
                const auto at = [&box](int32_t row, int32_t h) { return PointInRow(box, row, h); };
                sim::Input().Click(at(1, kOnText)).Wait(kPastDoubleClick).Call([&tree] {
                  EXPECT_EQ(SelectedIDs(tree), (std::vector<int32_t>{11}));
                  ASSERT_NE(tree.GetDeepActiveEntry(), nullptr);
                  EXPECT_EQ(tree.GetDeepActiveEntry()->GetID(), 11);
                  EXPECT_EQ(HeardBy(11), (std::vector<std::string>{kIntermediateChangedNotifier,
                                                                   kUserChangedNotifier}));
                });
                // Shift: the leaves from the anchor to the root row below the branch, the one
                // in the collapsed 12 too.
                sim::Input().Click(at(3, kOnText), shiftKey).Wait(kPastDoubleClick).Call([&tree] {
                  EXPECT_EQ(SelectedIDs(tree), (std::vector<int32_t>{11, 121, 2}));
                  ASSERT_NE(tree.GetTreeActiveEntry(), nullptr);
                  EXPECT_EQ(tree.GetTreeActiveEntry()->GetID(), 11);
                });
                // Command toggles one row off.
                sim::Input().Click(at(3, kOnText), cmdKey).Wait(kPastDoubleClick).Call([&tree] {
                  EXPECT_EQ(SelectedIDs(tree), (std::vector<int32_t>{11, 121}));
                });
                // The arrow collapses the branch and leaves the selection alone.
                sim::Input().Click(at(0, kOnArrow)).Wait(kPastDoubleClick).Call([&tree] {
                  EXPECT_FALSE(tree.GetEntryAtIndex(0)->IsExpanded());
                  EXPECT_EQ(SelectedIDs(tree), (std::vector<int32_t>{11, 121}));
                });
                // Option on the arrow opens the whole branch, the collapsed 12 too.
                sim::Input().Click(at(0, kOnArrow), optionKey).Wait(kPastDoubleClick).Call([&tree] {
                  ZEKListEntry& first = *tree.GetEntryAtIndex(0);
                  EXPECT_TRUE(first.IsExpanded());
                  EXPECT_TRUE(first.GetChildList()->GetEntryAtIndex(1)->IsExpanded());
                  heard.clear();
                });
              });
}

// Quick clicks, each release queued before its press is handled: the press still holds the button.
TEST_F(ZEKHierarchyListClickTest, AClickBelowTheRowsAfterARowClickDeselectsAndTellsTheFormerEntry) {
  const auto twoRoots = [](ZEKHierarchyList& tree) { AddNumberedEntries(tree, 2); };
  RunWithTree(0, twoRoots, &RecordNotifier,
              [](ZEKDialog&, ZEKHierarchyListBox& box, ZEKHierarchyList& tree) {
                const Point row = PointInRow(box, 1, kOnText);
                sim::Input().MouseDown(row).MouseUp(row).Wait(kSettle).Call([&tree] {
                  ASSERT_EQ(SelectedIDs(tree), (std::vector<int32_t>{2}));
                  heard.clear();
                });
                // Row 3 of the area lies below the two rows.
                const Point below = PointInRow(box, 3, kOnText);
                sim::Input().MouseDown(below).MouseUp(below).Wait(kSettle).Call([&tree] {
                  EXPECT_TRUE(SelectedIDs(tree).empty());
                  EXPECT_EQ(tree.GetActiveEntry(), nullptr);
                  EXPECT_EQ(HeardBy(2), (std::vector<std::string>{kUserChangedNotifier}));
                });
              });
}
