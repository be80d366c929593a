// The work a tree does, counted by its own counters, at 10^4 and 10^5 rows in the four shapes:
// building by appending (with and without deferred layout), emptying, destroying, the plug-in
// loops over the indexed walks. Linear work per row stays flat from the smaller tree to the
// larger one; a quadratic cost would grow tenfold.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "EntryTracker.h"
#include "ScrolledTreeFixture.h"
#include "TreeShapes.h"

namespace {

constexpr int64_t kSmall = 10000;
constexpr int64_t kLarge = 100000;
// Each row appended at the end of a chain re-sums every level above it: the chains here are
// shallower than the benchmarks' so the sanitized build stays quick; the work per row is the
// same at both sizes whatever the depth.
constexpr int32_t kChainDepth = 100;

uint64_t Work() {
  const ZEKHierarchyListCounters& c = ZEKHierarchyList::Counters();
  return c.renumbered + c.sumSteps + c.markSteps + c.walkSteps + c.selectedSteps + c.deselectSteps +
         c.typeAheadSteps + c.scrollSteps;
}

// The work per row of the larger tree may exceed the smaller tree's by a fifth and a little
// more: fixed costs, rounding of the shapes.
void ExpectLinear(double smallPerRow, double largePerRow, const char* what) {
  EXPECT_LE(largePerRow, smallPerRow * 1.2 + 4.0)
      << what << ": " << smallPerRow << " per row at 10^4, " << largePerRow << " at 10^5";
}

using Params = std::tuple<int64_t, bool>;

class ZEKHierarchyListWorkTest : public ScrolledTreeFixture,
                                 public testing::WithParamInterface<Params> {
 protected:
  int64_t Shape() const { return std::get<0>(GetParam()); }
  bool Deferred() const { return std::get<1>(GetParam()); }

  // A fresh tree of the shape; the work its building took, per row.
  double Build(int64_t rows) {
    tree().RemoveAllEntries();
    const uint64_t before = Work();
    if (Deferred()) tree().BeginDeferredLayout();
    tree_shapes::Builder(false, kChainDepth).Build(tree(), Shape(), rows);
    if (Deferred()) tree().EndDeferredLayout();
    EXPECT_EQ(tree().CountEntries() > 0, true);
    return PerRow(before, rows);
  }
  static double PerRow(uint64_t before, int64_t rows) {
    return static_cast<double>(Work() - before) / static_cast<double>(rows);
  }
  // Every n-th entry of both walks asked for in order, as a plug-in's loop does.
  double Loops(int64_t rows) {
    const uint64_t before = Work();
    const int32_t leaves = tree().CountLeafEntries();
    for (int32_t n = 0; n < leaves; ++n)
      EXPECT_NE(tree().GetLeafEntryAtIndex(n), nullptr);
    const int32_t expanded = tree().CountExpandedEntries();
    EXPECT_EQ(expanded, rows);
    for (int32_t n = 0; n < expanded; ++n)
      EXPECT_NE(tree().GetExpandedEntryAtIndex(n), nullptr);
    return PerRow(before, rows);
  }
  double Empty(int64_t rows) {
    const uint64_t renumbered = ZEKHierarchyList::Counters().renumbered;
    const uint64_t before = Work();
    tree().RemoveAllEntries();
    EXPECT_EQ(ZEKHierarchyList::Counters().renumbered, renumbered) << "taken from the front";
    EXPECT_EQ(tree().CountEntries(), 0);
    return PerRow(before, rows);
  }
};

TEST_P(ZEKHierarchyListWorkTest, BuildingEmptyingAndIndexedLoopsAreLinear) {
  const double buildSmall = Build(kSmall);
  const double loopsSmall = Loops(kSmall);
  const double emptySmall = Empty(kSmall);
  const double buildLarge = Build(kLarge);
  const double loopsLarge = Loops(kLarge);
  const double emptyLarge = Empty(kLarge);
  ExpectLinear(buildSmall, buildLarge, "appending");
  ExpectLinear(loopsSmall, loopsLarge, "indexed loops");
  ExpectLinear(emptySmall, emptyLarge, "emptying");
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ZEKHierarchyListWorkTest,
    testing::Combine(testing::Values(tree_shapes::kFlatRoot, tree_shapes::kOneBranch,
                                     tree_shapes::kWideDeep, tree_shapes::kChain),
                     testing::Bool()),
    [](const testing::TestParamInfo<Params>& info) {
      return std::string(tree_shapes::NameOf(std::get<0>(info.param))) +
             (std::get<1>(info.param) ? "Deferred" : "Direct");
    });

// Selection and type-ahead over a built tree of each shape.
class ZEKHierarchyListSearchWorkTest : public ScrolledTreeFixture,
                                       public testing::WithParamInterface<int64_t> {
 protected:
  void Build(int64_t rows, bool wideTexts) {
    tree().RemoveAllEntries();
    tree_shapes::Builder(wideTexts, kChainDepth).Build(tree(), GetParam(), rows);
  }
  // A click on the first leaf, a Shift-click on the last, level spanning on: every leaf is
  // selected, and the work is one walk of the tree (with the deselection before it), per leaf.
  double ShiftRange(int64_t rows) {
    Build(rows, false);
    tree().SetMultiSelectRecursive(true);
    ZEKListEntry& first = *tree().GetLeafEntryAtIndex(0);
    ZEKListEntry& last = *tree().GetLeafEntryAtIndex(tree().CountLeafEntries() - 1);
    EntryTracker tracker;
    first.DefaultTrack(&tracker.On(&first).Click(0));
    const uint64_t before = Work();
    last.DefaultTrack(&tracker.On(&last).Click(TrackerModifier::kShift));
    const double perLeaf = static_cast<double>(Work() - before) / tree().CountLeafEntries();
    EXPECT_EQ(tree().CountSelectedEntriesDeep(), tree().CountLeafEntries());
    EXPECT_EQ(tree().GetTreeActiveEntry(), &first) << "the anchor stays";
    return perLeaf;
  }
};

TEST_P(ZEKHierarchyListSearchWorkTest, AShiftRangeOverEveryLeafWalksTheTreeOnce) {
  const double small = ShiftRange(kSmall);
  const double large = ShiftRange(kLarge);
  ExpectLinear(small, large, "Shift range");
  EXPECT_LE(large, 4.0);
}

// Once a search has seen every text, the searches of any key make no conversion and ask the host
// nothing, with 8-bit and with UTF-16 texts.
TEST_P(ZEKHierarchyListSearchWorkTest, TypeAheadConvertsNoTextTwice) {
  tree().SetTypeAheadDelay(ZEKHierarchyList::kNoTypeAheadReset);
  for (const bool wideTexts : {false, true}) {
    SCOPED_TRACE(wideTexts ? "UTF-16" : "8-bit");
    Build(kSmall, wideTexts);
    tree().FindEntryByPrefix("x", 1);
    const uint64_t builds = ZEKString::MemoBuilds();
    host().Unicode().ResetCounts();
    const std::string last = tree_shapes::TextOf(kSmall - 1);
    EXPECT_EQ(tree().FindEntryByPrefix(last.c_str(), static_cast<int32_t>(last.size())),
              tree().FindEntryByID(static_cast<int32_t>(kSmall)));
    tree().FindEntryByPrefix("", 0);
    for (const char key : {'e', 'n', 'z'})
      tree().TypeAheadKey(static_cast<unsigned char>(key), nullptr);
    tree().TypeAheadKey('q', "0");
    EXPECT_EQ(ZEKString::MemoBuilds(), builds);
    EXPECT_EQ(host().Unicode().Counts().fromUnicodeFilling, 0);
    EXPECT_EQ(host().Unicode().Counts().fromUnicodeSizing, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ZEKHierarchyListSearchWorkTest,
                         testing::Values(tree_shapes::kFlatRoot, tree_shapes::kOneBranch,
                                         tree_shapes::kWideDeep, tree_shapes::kChain),
                         [](const testing::TestParamInfo<int64_t>& info) {
                           return std::string(tree_shapes::NameOf(info.param));
                         });

}  // namespace
