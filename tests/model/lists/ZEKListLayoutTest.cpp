// Columns, visible rows, the scroll bar's range and value, row geometry, hit testing and the
// invalidation of rows.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "ListFixture.h"

namespace {

// Gives a list a size and a number of entries and checks the figures that follow from them. Fill
// replaces the entries and Layout sets the bounds, from which the list works out its columns and
// visible rows and sets up the scroll bar. Scrolling runs through the bar's value: the list writes
// it to bring a row into view and reads it to find the first visible index. The bar is a separate
// object that may go before the list does, as it does in TearDown.
class ZEKListLayoutTest : public ListFixture {
 protected:
  void SetUp() override {
    ListFixture::SetUp();
    bar_ = std::make_unique<TestModelItem>(listItem().GetParentDialog(), 2);
    list().SetScrollBar(bar_.get());
  }
  void TearDown() override {
    bar_.reset();
    ListFixture::TearDown();
  }
  void Fill(int32_t count) {
    // Starts from nothing, so the count given is the exact number of entries.
    list().RemoveAllEntries();
    for (int32_t i = 0; i < count; ++i)
      Add("row", i);
  }
  // Lays the list out in a rectangle of that size.
  void Layout(int32_t width, int32_t height) {
    list().SetBoundsRect(ZEKGeometry::MakeRect(0, 0, width, height));
  }
  TestModelItem& bar() { return *bar_; }
  // After this bar() would dereference null, so a test must not call it again.
  void DestroyBar() { bar_.reset(); }

 private:
  std::unique_ptr<TestModelItem> bar_;
};

TEST_F(ZEKListLayoutTest, ColumnsAndRowsDecideTheScrollRange) {
  struct Row {
    int32_t entries;
    bool multiColumn;
    int32_t width, height;
    int32_t columns, rows;
    float max, small, large;
    bool enabled;
  };
  // Rows are 20 high, and the scroll figures count entries, not rows. In the first case 100 / 50
  // gives 2 columns and 60 / 20 gives 3 rows; 10 entries fill 5 rows, 2 of them out of view, so
  // the maximum is 2 * 2 = 4. The small step is one row, 2 entries, and the large step one row
  // less than a page, (3 - 1) * 2 = 4. Heights round to the nearest row: 102 gives 5 and 110 gives
  // 6. A width of 10 still gives one column.
  const std::vector<Row> rows = {
      {10, true, 100, 60, 2, 3, 4, 2, 4, true},    {11, true, 100, 60, 2, 3, 6, 2, 4, true},
      {100, false, 100, 80, 1, 4, 96, 1, 3, true}, {5, false, 100, 102, 1, 5, 0, 0, 0, false},
      {10, false, 100, 110, 1, 6, 4, 1, 5, true},  {10, true, 10, 60, 1, 3, 7, 1, 2, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.entries) + " entries in " + std::to_string(row.width) + "x" +
                 std::to_string(row.height));
    // Cleared so that figures left by the previous case cannot pass for this one's.
    bar().SetFloatMax(0);
    bar().SetSmallIncrement(0);
    bar().SetLargeIncrement(0);
    list().SetMultiColumn(row.multiColumn);
    list().SetEntryWidth(row.multiColumn ? 50 : 0);
    Fill(row.entries);
    Layout(row.width, row.height);
    EXPECT_EQ(list().GetColumns(), row.columns);
    EXPECT_EQ(list().GetVisibleRows(), row.rows);
    EXPECT_EQ(bar().IsEnabled(), row.enabled);
    if (!row.enabled) {
      EXPECT_EQ(bar().GetFloatValue(), 0);
      // When everything fits, only the value of 0 is checked, not the range or the steps.
      continue;
    }
    EXPECT_EQ(bar().GetFloatMax(), row.max);
    EXPECT_EQ(bar().GetSmallIncrement(), row.small);
    EXPECT_EQ(bar().GetLargeIncrement(), row.large);
  }
}

TEST_F(ZEKListLayoutTest, OddRowSizesGiveNoRowsAndNoFault) {
  Fill(3);
  for (const int32_t height : {-5, INT32_MAX}) {
    SCOPED_TRACE(height);
    list().SetEntryHeight(height);
    // The odd height is stored as given; only the row count computed from it falls back to 0.
    EXPECT_EQ(list().GetEntryHeight(), height);
    EXPECT_EQ(list().GetVisibleRows(), 0);
  }
  list().SetEntryHeight(0);
  // A height of 0 selects the default of 20.
  EXPECT_EQ(list().GetEntryHeight(), 20);
  list().SetMultiColumn(true);
  list().SetEntryWidth(-5);
  Layout(100, 100);
  EXPECT_EQ(list().GetColumns(), 1);
}

TEST_F(ZEKListLayoutTest, ScrollingKeepsTheTargetInViewByTheLeastMove) {
  Fill(100);
  Layout(100, 80);
  struct Row {
    int32_t index;
    float value;
  };
  // From 0, four rows: far below jumps there, one below moves one row, above jumps up.
  const std::vector<Row> rows = {{2, 0}, {10, 10}, {11, 10}, {14, 11}, {3, 3}, {99, 96}};
  // Each case starts where the last one left the bar. At 10 the rows 10 to 13 show, so 14 needs a
  // move to 11; 99 ends at 96 because four rows fill the view.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.index);
    list().ScrollToIndex(row.index);
    EXPECT_EQ(bar().GetFloatValue(), row.value);
    EXPECT_TRUE(list().IsIndexVisible(row.index));
  }
  bar().SetFloatValue(48);
  EXPECT_EQ(list().GetFirstVisibleIndex(), 48);
  EXPECT_TRUE(list().GetEntryAtIndex(50)->IsInView());
  EXPECT_FALSE(list().GetEntryAtIndex(47)->IsInView());
}

TEST_F(ZEKListLayoutTest, HitTestingFindsEnabledVisibleRowsEdgesIncluded) {
  Fill(20);
  Layout(100, 80);
  list().GetEntryAtIndex(3)->Disable();
  struct Row {
    float scroll;
    ZEKPoint point;  // v, h in item coordinates
    int32_t index;
  };
  // Row 3 is disabled, so v 65 finds nothing. An edge shared by two rows goes to the upper one, so
  // v 20 is still row 0. Scrolled to 10, v 25 is the second row shown, index 11. The remaining
  // misses lie outside the item: below 80, above 0, or right of 100.
  const std::vector<Row> rows = {
      {0, {5, 5}, 0},   {0, {25, 5}, 1},   {0, {20, 5}, 0},   {0, {65, 5}, -1},
      {0, {85, 5}, -1}, {10, {25, 5}, 11}, {10, {-5, 5}, -1}, {0, {5, 101}, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.point.v) + " scrolled " + std::to_string(row.scroll));
    bar().SetFloatValue(row.scroll);
    const ZEKEntry* found = list().FindEntryAtPoint(row.point);
    EXPECT_EQ(found != nullptr ? found->GetIndex() : -1, row.index);
  }
}

TEST_F(ZEKListLayoutTest, RowGeometryDoesNotWrapForFarRows) {
  Fill(3);
  list().SetEntryHeight(30000);
  // Row 2 starts at 2 * 30000 = 60000, beyond the 16-bit maximum of 32767; wrapped, it would come
  // out as -5536.
  const ZEKRect far = list().GetEntryAtIndex(2)->GetBoundsRect();
  EXPECT_GE(far.top, 30000) << "clamped, not wrapped below the first row";
  ZEKRect rect;
  list().GetIndexRect(2, rect);
  EXPECT_EQ(rect.top, INT16_MAX);
}

TEST_F(ZEKListLayoutTest, OnlyRowsInsideTheItemAreInvalidated) {
  Fill(20);
  Layout(100, 80);
  // Drops the calls recorded during filling and layout, so the count covers only the Invalidate
  // that follows.
  listItem().Take();
  list().GetEntryAtIndex(1)->Invalidate();
  EXPECT_EQ(listItem().Count("InvalidateRect"), 1);
  listItem().Take();
  list().GetEntryAtIndex(15)->Invalidate();
  EXPECT_EQ(listItem().Count("InvalidateRect"), 0) << "a row scrolled away marks nothing";
}

TEST_F(ZEKListLayoutTest, AGoneScrollBarIsForgotten) {
  Fill(30);
  Layout(100, 80);
  EXPECT_EQ(list().GetScrollBar(), &bar());
  // The link runs both ways: the bar carries the list's handle in its user data.
  EXPECT_EQ(reinterpret_cast<ZEKListRef>(bar().GetUserData()), list().GetListRef());
  DestroyBar();
  EXPECT_EQ(list().GetScrollBar(), nullptr);
  list().ScrollToIndex(25);
  // With no bar to hold a position the list stays at the first row, and yet index 25 counts as
  // visible although only four rows fit.
  EXPECT_EQ(list().GetFirstVisibleIndex(), 0);
  EXPECT_TRUE(list().IsIndexVisible(25));
}

}  // namespace
