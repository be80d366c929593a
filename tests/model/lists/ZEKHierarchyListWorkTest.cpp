// The work a tree does, counted by its own counters, at 10^4 and 10^5 rows in the four shapes:
// building by appending (with and without deferred layout), emptying, destroying, the plug-in
// loops over the indexed walks. Linear work per row stays flat from the smaller tree to the
// larger one; a quadratic cost would grow tenfold.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "TreeFixture.h"
#include "TreeShapes.h"

namespace {

constexpr int64_t kSmall = 10000;
constexpr int64_t kLarge = 100000;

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

class ZEKHierarchyListWorkTest : public TreeFixture, public testing::WithParamInterface<Params> {
 protected:
  int64_t Shape() const { return std::get<0>(GetParam()); }
  bool Deferred() const { return std::get<1>(GetParam()); }

  // A fresh tree of the shape; the work its building took, per row.
  double Build(int64_t rows) {
    root().RemoveAllEntries();
    const uint64_t before = Work();
    if (Deferred()) root().BeginDeferredLayout();
    tree_shapes::Builder(false).Build(root(), Shape(), rows);
    if (Deferred()) root().EndDeferredLayout();
    EXPECT_EQ(root().CountEntries() > 0, true);
    return PerRow(before, rows);
  }
  static double PerRow(uint64_t before, int64_t rows) {
    return static_cast<double>(Work() - before) / static_cast<double>(rows);
  }
  // Every n-th entry of both walks asked for in order, as a plug-in's loop does.
  double Loops(int64_t rows) {
    const uint64_t before = Work();
    const int32_t leaves = root().CountLeafEntries();
    for (int32_t n = 0; n < leaves; ++n)
      EXPECT_NE(root().GetLeafEntryAtIndex(n), nullptr);
    const int32_t expanded = root().CountExpandedEntries();
    EXPECT_EQ(expanded, rows);
    for (int32_t n = 0; n < expanded; ++n)
      EXPECT_NE(root().GetExpandedEntryAtIndex(n), nullptr);
    return PerRow(before, rows);
  }
  double Empty(int64_t rows) {
    const uint64_t renumbered = ZEKHierarchyList::Counters().renumbered;
    const uint64_t before = Work();
    root().RemoveAllEntries();
    EXPECT_EQ(ZEKHierarchyList::Counters().renumbered, renumbered) << "taken from the front";
    EXPECT_EQ(root().CountEntries(), 0);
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

}  // namespace
