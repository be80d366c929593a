// Tree geometry on the model: the scroll range, entry offsets, bringing every entry of a mixed
// tree into view with one chain of first visible rows, and 100,000 rows without a 16-bit wrap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "TreeFixture.h"

namespace {

class ZEKHierarchyListGeometryTest : public TreeFixture {
 protected:
  void SetUp() override {
    TreeFixture::SetUp();
    scrollBar_ = std::make_unique<TestModelItem>(&treeDialog(), 2, TestModelItem::kUserType,
                                                 ZEKRect{10, 120, 110, 136});
    tree().AttachScrollBar(scrollBar_.get());
  }
  void TearDown() override {
    tree().AttachScrollBar(nullptr);
    scrollBar_.reset();
    TreeFixture::TearDown();
  }
  TestModelItem& bar() { return *scrollBar_; }

  static ZEKListEntry& Add(ZEKHierarchyList& level) { return *level.InsertEntry(-1); }

  // One chain of levels from the root carries first visible rows that are not negative; every
  // other level holds a negative one.
  void ExpectOneChain() {
    std::vector<const ZEKHierarchyList*> chain;
    for (const ZEKHierarchyList* at = &tree(); at != nullptr;) {
      chain.push_back(at);
      const int32_t first = at->GetFirstVisibleRow();
      ASSERT_LT(first, std::max(at->CountEntries(), 1));
      at = first >= 0 ? at->GetEntryAtIndex(first)->GetChildList() : nullptr;
    }
    ZEKTreeWalk::ForEachLevel(tree(), ZEKTreeWalk::Levels::kAll, [&](ZEKHierarchyList& level) {
      if (std::find(chain.begin(), chain.end(), &level) != chain.end()) return;
      EXPECT_LT(level.GetFirstVisibleRow(), 0) << "a level off the chain shows a row";
    });
  }

 private:
  std::unique_ptr<TestModelItem> scrollBar_;
};

TEST_F(ZEKHierarchyListGeometryTest, TheRangeRoundsARemainderOfMoreThanATenthOfARowUp) {
  struct Case {
    int32_t branchRow;  // the height of the one row below the five of the root
    float range;
    bool enabled;
  };
  // 100 visible pixels and rows of 20: 25 pixels more make two rows, 1 pixel none.
  for (const Case& c : {Case{25, 40.0f, true}, Case{1, 0.0f, false}, Case{39, 40.0f, true}}) {
    SCOPED_TRACE(c.branchRow);
    for (int32_t i = 0; i < 5; ++i)
      Add(tree());
    ZEKHierarchyList& child = *tree().GetEntryAtIndex(4)->CreateChildList();
    child.SetEntryHeight(c.branchRow);
    Add(child);
    if (c.enabled) {
      EXPECT_EQ(bar().GetFloatMax(), c.range);
    }
    EXPECT_EQ(bar().IsEnabled(), c.enabled);
    EXPECT_EQ(bar().GetFloatValue(), 0.0f);
    tree().RemoveAllEntries();
    tree().UpdateScrollRange();
  }
}

TEST_F(ZEKHierarchyListGeometryTest, RootOffsetsCountFromTheFirstVisibleRowInEveryColumn) {
  for (int32_t i = 0; i < 12; ++i)
    Add(tree());
  tree().SetEntryWidth(33);
  tree().SetMultiColumn(true);
  ASSERT_EQ(tree().GetColumns(), 3);
  tree().SetTopRow(6);
  struct Case {
    int32_t index;
    Point32 offset;
  };
  // Division and remainder toward zero: entry 4 lies two columns left of entry 6.
  for (const Case& c : {Case{10, {20, 33}}, Case{4, {0, -66}}, Case{6, {0, 0}}, Case{9, {20, 0}}}) {
    Point32 offset;
    tree().AddEntryOffsetToPoint32(*tree().GetEntryAtIndex(c.index), offset);
    EXPECT_EQ(offset.v, c.offset.v) << c.index;
    EXPECT_EQ(offset.h, c.offset.h) << c.index;
  }
}

TEST_F(ZEKHierarchyListGeometryTest, EveryShownEntryOfAMixedTreeComesIntoView) {
  // Branches open and closed, hidden rows with and without children, a two-column level and
  // a level of taller rows.
  std::vector<ZEKListEntry*> shown;
  for (int32_t i = 0; i < 6; ++i)
    shown.push_back(&Add(tree()));
  ZEKHierarchyList& open = *shown[1]->CreateChildList();
  for (int32_t i = 0; i < 7; ++i)
    shown.push_back(&Add(open));
  ZEKHierarchyList& columns = *open.GetEntryAtIndex(2)->CreateChildList();
  columns.SetEntryWidth(40);
  columns.SetMultiColumn(true);
  for (int32_t i = 0; i < 9; ++i)
    shown.push_back(&Add(columns));
  ZEKListEntry& hidden = *open.GetEntryAtIndex(4);
  ZEKHierarchyList& underHidden = *hidden.CreateChildList();
  underHidden.SetEntryHeight(33);
  for (int32_t i = 0; i < 4; ++i)
    shown.push_back(&Add(underHidden));
  hidden.SetRowHidden(true);
  shown.erase(std::find(shown.begin(), shown.end(), &hidden));
  open.GetEntryAtIndex(5)->SetRowHidden(true);
  shown.erase(std::find(shown.begin(), shown.end(), open.GetEntryAtIndex(5)));
  ZEKListEntry& closed = *shown[3];
  Add(*closed.CreateChildList());
  closed.Expand(false);
  tree().LayoutInRect(treeItem().GetBoundsRect());
  ASSERT_EQ(columns.GetColumns(), 2);
  ASSERT_TRUE(bar().IsEnabled());
  // Forwards, backwards, and each from the far end.
  std::vector<ZEKListEntry*> order = shown;
  order.insert(order.end(), shown.rbegin(), shown.rend());
  for (const ZEKListEntry* entry : shown) {
    order.push_back(shown.back());
    order.push_back(const_cast<ZEKListEntry*>(entry));
    order.push_back(shown.front());
  }
  for (ZEKListEntry* entry : order) {
    entry->ScrollIntoView();
    ASSERT_TRUE(entry->IsInView())
        << "entry " << entry->GetIndex() << " at depth " << entry->GetDepth();
    ExpectOneChain();
    if (HasFailure()) return;
  }
  EXPECT_TRUE(tree().CachesHold());
}

TEST_F(ZEKHierarchyListGeometryTest, AHundredThousandRowsScrollToTheLastWithoutWrapping) {
  for (int32_t i = 0; i < 100000; ++i)
    Add(tree()).SetID(i + 1);
  ZEKListEntry& last = *tree().GetEntryAtIndex(99999);
  EXPECT_FALSE(last.IsInView());
  last.ScrollIntoView();
  ASSERT_TRUE(last.IsInView());
  // The last row sits at the bottom, and the scroll bar at its end.
  const Rect32 rect = last.GetRectInRoot();
  EXPECT_EQ(rect.top, 80);
  EXPECT_EQ(rect.bottom, 100);
  EXPECT_EQ(bar().GetFloatValue(), bar().GetFloatMax());
  EXPECT_EQ(bar().GetFloatMax(), static_cast<float>(int64_t{100000} * 20 - 100));
  EXPECT_EQ(tree().FindEntryAtPoint({90, 10}), &last);
  // The first row lies two million pixels up, saturated nowhere and clamped only in 16 bits.
  const ZEKListEntry& first = *tree().GetEntryAtIndex(0);
  EXPECT_EQ(first.GetRectInRoot().top, 100 - 100000 * 20);
  EXPECT_EQ(first.GetBoundsRect().top, INT16_MIN);
  EXPECT_FALSE(first.IsInView());
  tree().GetEntryAtIndex(0)->ScrollIntoView();
  EXPECT_EQ(tree().GetFirstVisibleRow(), 0);
  EXPECT_EQ(bar().GetFloatValue(), 0.0f);
}

}  // namespace
