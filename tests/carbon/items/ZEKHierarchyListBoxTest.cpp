// The tree box on the stand-in: its children and their layout, the style bits every level takes,
// the scroll bar's range and lifetime, hiding, and destruction on its own.
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "HierarchyListBoxFixture.h"
#include "carbon/items/ZEKHierarchyListItem.h"
#include "model/dialogs/ZEKItemList.h"
#include "model/dialogs/ZEKNotifier.h"

using ZEKHierarchyListBoxTest = HierarchyListBoxFixture;

TEST(ListBoxTrimTest, TheBoxLosesWhatWouldShowPartOfARow) {
  const struct {
    int32_t area, row;
    bool divided;
    int32_t trim;
  } cases[] = {
      {98, 20, false, 18}, {98, 20, true, 19}, {80, 20, false, 0}, {80, 20, true, 1},
      {-3, 20, false, 0},  {98, 0, false, 0},  {98, -5, true, 0},  {5, 20, false, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.area << " " << c.row << " " << c.divided);
    EXPECT_EQ(ZEKListBoxBase::WholeRowsTrim(c.area, c.row, c.divided), c.trim);
  }
}

TEST_F(ZEKHierarchyListBoxTest, TheBoxMakesItsThreeChildrenAndKeepsWholeRows) {
  ZEKHierarchyListBox& box = AddBox();
  ZEKItem* bar = box.GetChildItem(1);
  ZEKItem* area = box.GetChildItem(2);
  ZEKItem* edit = box.GetChildItem(3);
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(area, nullptr);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(box.GetChildItem(0), nullptr);
  EXPECT_EQ(box.GetChildItem(4), nullptr);
  for (ZEKItem* child : {bar, area, edit})
    EXPECT_EQ(child->GetParentItem(), &box);
  EXPECT_STREQ(area->GetItemType(), "ZEK Hierarchy List Box Type");
  EXPECT_STREQ(edit->GetItemType(), "ZEK Text Edit Type");
  EXPECT_FALSE(edit->IsVisible());
  EXPECT_EQ(box.GetHierarchyList(), area->GetHierarchyList());
  EXPECT_EQ(box.GetList(), nullptr);
  ZEKHierarchyList& tree = *box.GetHierarchyList();
  EXPECT_EQ(tree.GetScrollBar(), bar);
  // The list area holds whole rows of the item's font.
  const int32_t row = tree.GetEntryHeight();
  const ZEKRect bounds = box.GetBoundsRect();
  EXPECT_EQ(bounds.bottom - bounds.top, 102 - ZEKListBoxBase::WholeRowsTrim(98, row, false));
  const ZEKRect areaRect = area->GetBoundsRect();
  EXPECT_EQ((areaRect.bottom - areaRect.top) % row, 0);
  EXPECT_EQ(areaRect.top, bounds.top + 2);
  EXPECT_EQ(areaRect.right, bar->GetBoundsRect().left);
  EXPECT_EQ(bar->GetBoundsRect().right, bounds.right - 1);
  // The mask is the list area's, with moves and keys added.
  EXPECT_EQ(box.GetMask() & ZEKListAreaItem::kListActions, ZEKListAreaItem::kListActions);
}

// 0x10: one frame, no inset: the scroll bar touches the bounds; taking the bit off lays the
// children out inside the double frame again.
TEST_F(ZEKHierarchyListBoxTest, TheSingleFrameStyleLaysTheChildrenOutAgain) {
  ZEKHierarchyListBox& box = AddBox();
  const ZEKRect bounds = box.GetBoundsRect();
  box.SetItemStyle(ZEKListBoxBase::kSingleFrameStyle);
  EXPECT_EQ(box.GetChildItem(1)->GetBoundsRect().right, bounds.right);
  EXPECT_EQ(box.GetChildItem(1)->GetBoundsRect().top, bounds.top);
  EXPECT_EQ(box.GetChildItem(2)->GetBoundsRect().top, bounds.top + 1);
  box.SetItemStyle(0);
  EXPECT_EQ(box.GetChildItem(1)->GetBoundsRect().right, bounds.right - 1);
  EXPECT_EQ(box.GetChildItem(2)->GetBoundsRect().top, bounds.top + 2);
}

TEST_F(ZEKHierarchyListBoxTest, StyleBitsReachEveryLevel) {
  ZEKHierarchyListBox& box = AddBox();
  ZEKHierarchyList& root = *box.GetHierarchyList();
  ZEKHierarchyList* child = root.InsertEntry(-1)->CreateChildList();
  ASSERT_NE(child, nullptr);
  box.SetItemStyle(ZEKListBoxBase::kMultiSelectStyle | ZEKListBoxBase::kDividedStyle |
                   ZEKListBoxBase::kMultiColumnStyle);
  for (const ZEKHierarchyList* level :
       {static_cast<const ZEKHierarchyList*>(&root), static_cast<const ZEKHierarchyList*>(child)}) {
    EXPECT_TRUE(level->IsMultiSelect());
    EXPECT_TRUE(level->GetUseDialogBackground());
    EXPECT_TRUE(level->IsMultiColumnRequested());
  }
  box.SetItemStyle(0);
  EXPECT_FALSE(child->IsMultiSelect());
  EXPECT_FALSE(child->GetUseDialogBackground());
  EXPECT_FALSE(child->IsMultiColumnRequested());
}

// Rows of 20 in a list area 100 high: 25 pixels beyond it round up to two rows, one pixel to
// none, which disables the scroll bar.
TEST_F(ZEKHierarchyListBoxTest, TheScrollRangeCoversWholeRowsBeyondTheVisibleHeight) {
  ZEKHierarchyListBox& box = AddBox();
  box.SetBoundsRect({10, 10, 114, 150});
  ZEKHierarchyList& root = *box.GetHierarchyList();
  root.SetEntryHeight(kRowHeight);
  ASSERT_EQ(box.GetChildItem(2)->GetBoundsRect().bottom - box.GetChildItem(2)->GetBoundsRect().top,
            100);
  AddNumberedEntries(root, 5);
  ZEKHierarchyList* branch = root.GetEntryAtIndex(4)->CreateChildList();
  ASSERT_NE(branch, nullptr);
  branch->SetEntryHeight(25);
  AddNumberedEntries(*branch, 1, 10);
  root.UpdateScrollRange();
  ZEKItem* bar = box.GetChildItem(1);
  EXPECT_EQ(bar->GetIntMax(), 40);
  EXPECT_TRUE(bar->IsEnabled());
  branch->SetEntryHeight(1);
  root.UpdateScrollRange();
  EXPECT_EQ(bar->GetFloatValue(), 0.0f);
  EXPECT_FALSE(bar->IsEnabled());
}

// A tree box destroyed on its own takes its children with it; a dying dialog deletes them itself.
TEST_F(ZEKHierarchyListBoxTest, ABoxDestroyedOnItsOwnDestroysItsChildren) {
  const int32_t before = dialog_->GetItemList().Count();
  ZEKHierarchyListBox& box = AddBox();
  AddNumberedEntries(*box.GetHierarchyList(), 3);
  EXPECT_EQ(dialog_->GetItemList().Count(), before + 4);
  const ZEKSpace::CallbackTarget* handles[] = {
      box.GetChildItem(1)->GetRef(), box.GetChildItem(2)->GetRef(), box.GetChildItem(3)->GetRef()};
  ZEKItem* children[] = {box.GetChildItem(1), box.GetChildItem(2), box.GetChildItem(3)};
  box.Destroy();
  EXPECT_EQ(dialog_->GetItemList().Count(), before);
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(ZEKItem::IsAlive(children[i], handles[i]));
  AddBox();
  ZEKDialogList::Global().DeleteAll();
}

// Hiding the box hides an edit that was showing; showing the box again does not bring it back.
TEST_F(ZEKHierarchyListBoxTest, HidingTheBoxEndsTheEdit) {
  ZEKHierarchyListBox& box = AddBox();
  ZEKItem* edit = box.GetChildItem(3);
  edit->Show(true);
  box.Show(false);
  EXPECT_FALSE(edit->IsVisible());
  EXPECT_FALSE(box.GetChildItem(2)->IsVisible());
  box.Show(true);
  EXPECT_FALSE(edit->IsVisible());
  EXPECT_TRUE(box.GetChildItem(2)->IsVisible());
}

// The scroll bar may die before or after the tree, or be set to values no tree has; the tree
// keeps working, and without a scroll bar every row is in view.
TEST_F(ZEKHierarchyListBoxTest, TheTreeOutlivesItsScrollBarAndShrugsOffWildValues) {
  const float wild[] = {std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f,
                        std::numeric_limits<float>::infinity()};
  for (const float value : wild) {
    SCOPED_TRACE(value);
    ZEKHierarchyListBox& box = AddBox();
    ZEKHierarchyList& root = *box.GetHierarchyList();
    root.SetEntryHeight(kRowHeight);
    AddNumberedEntries(root, 50);
    ZEKItem* bar = box.GetChildItem(1);
    bar->SetFloatValue(value);
    bar->SendNotify(kIntermediateChangedNotifier);
    EXPECT_GE(root.GetFirstVisibleRow(), 0);
    Shot(*box.GetChildItem(2));
    box.Destroy();
  }
  ZEKHierarchyListBox& box = AddBox();
  ZEKHierarchyList& root = *box.GetHierarchyList();
  AddNumberedEntries(root, 50);
  box.GetChildItem(1)->Destroy();
  EXPECT_EQ(box.GetChildItem(1), nullptr);
  EXPECT_EQ(root.GetScrollBar(), nullptr);
  root.UpdateScrollRange();
  EXPECT_TRUE(root.IsEntryInView(49));
  Shot(box);
  // The tree item goes first: the scroll bar's notifications find no tree behind their data.
  ZEKHierarchyListBox& second = AddBox({120, 10, 200, 150}, 0, kBoxID + 1);
  AddNumberedEntries(*second.GetHierarchyList(), 50);
  ZEKItem* bar = second.GetChildItem(1);
  second.GetChildItem(2)->Destroy();
  EXPECT_EQ(second.GetHierarchyList(), nullptr);
  bar->SetFloatValue(40);
  bar->SendNotify(kIntermediateChangedNotifier);
  Shot(second);
}
