// The tree's platform side in a real box: point conversions through the levels, the level
// drawing (rows, what is filled below them, the closing line, areas), the rectangle an entry sees
// while it draws, invalidation of far rows, and a tree of 100,000 rows.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

#include "ColorCodePixel.h"
#include "HierarchyListBoxFixture.h"
#include "carbon/drawing/MacDrawer.h"
#include "carbon/items/ZEKItemGroup.h"
#include "carbon/windows/RegionHolder.h"
#include "handles/Verify.h"

namespace {

// What the level's draw procedure saw: the entry, the rectangle it was lent, the drawer's bounds.
struct DrawnRow {
  ZEKListEntry* entry;
  Rect32 peer;
  ZEKRect bounds;
};
std::vector<DrawnRow> drawn;
// Run by the draw procedure before it records, for the mutating cases.
void (*duringDraw)(ZEKListEntry&) = nullptr;

void RecordRow(ZEKListEntryRef ref, ZEKDrawerRef drawerRef) try {
  ZEKListEntry* entry = ZEKListEntry::FromRef(ref);
  ZEKDrawer* drawer = ZEKSpace::VerifyDrawerRef<ZEKDrawer>(drawerRef);
  if (entry == nullptr) return;
  const Rect32* peer = entry->GetPeerData();
  drawn.push_back(
      {entry, peer != nullptr ? *peer : Rect32{-1, -1, -1, -1}, drawer->GetBoundsRect()});
  if (duringDraw != nullptr) duringDraw(*entry);
  entry->DefaultDraw(drawer);
} catch (...) {
  ADD_FAILURE() << "the draw procedure threw";
}

}  // namespace

class ZEKHierarchyListDrawingTest : public HierarchyListBoxFixture {
 protected:
  void SetUp() override {
    HierarchyListBoxFixture::SetUp();
    drawn.clear();
    duringDraw = nullptr;
    box_ = &AddBox();
    area_ = box_->GetChildItem(2);
    tree_ = box_->GetHierarchyList();
    // 84 high: a list area of four whole rows of 20.
    box_->SetBoundsRect({10, 10, 94, 150});
    tree_->SetEntryHeight(kRowHeight);
    // Rows and texts across the whole area.
    tree_->SetEntryWidth(0);
    tree_->SetDefaultEntryTextRect();
    rect_ = area_->GetBoundsRect();
  }
  // The area's local origin on the screen.
  Point32 Origin() const {
    ZEKPoint origin{0, 0};
    area_->LocalToScreenPoint(origin);
    return {origin.v, origin.h};
  }
  uint32_t PixelInArea(const sim::Image& shot, int32_t dx, int32_t dy) const {
    return shot.At(rect_.left + dx, rect_.top + dy);
  }

  ZEKHierarchyListBox* box_ = nullptr;
  ZEKItem* area_ = nullptr;
  ZEKHierarchyList* tree_ = nullptr;
  ZEKRect rect_{};
};

// Rows of 20: a child level starts below its parent's shown row, at the parent's own place
// under a row-hidden parent; the way back gives the same point at every level.
TEST_F(ZEKHierarchyListDrawingTest, PointsGoThroughTheLevelsToTheWindowAndBack) {
  AddNumberedEntries(*tree_, 2);
  ZEKHierarchyList* first = tree_->GetEntryAtIndex(1)->CreateChildList();
  AddNumberedEntries(*first, 2, 10);
  ZEKListEntry* hidden = first->GetEntryAtIndex(1);
  ZEKHierarchyList* second = hidden->CreateChildList();
  hidden->SetRowHidden(true);
  AddNumberedEntries(*second, 1, 20);
  const Point32 o = Origin();
  const struct {
    const ZEKHierarchyList* level;
    int32_t top;
  } cases[] = {{tree_, 0}, {first, 40}, {second, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.top);
    Point32 point{7, 3};
    c.level->ListToWindowPoint(point);
    EXPECT_EQ(point.v, o.v + c.top + 7);
    EXPECT_EQ(point.h, o.h + 3);
    c.level->WindowToListPoint(point);
    EXPECT_EQ(point.v, 7);
    EXPECT_EQ(point.h, 3);
  }
}

// A chain 1000 levels deep converts without a deep stack, far beyond 16 bits.
TEST_F(ZEKHierarchyListDrawingTest, ADeepChainConvertsIn32Bits) {
  ZEKHierarchyList* level = tree_;
  for (int32_t depth = 0; depth < 1000; ++depth) {
    AddNumberedEntries(*level, 1, depth);
    level = level->GetEntryAtIndex(0)->CreateChildList();
    ASSERT_NE(level, nullptr);
  }
  level->SetEntryHeight(kRowHeight);
  Point32 point{0, 0};
  level->ListToWindowPoint(point);
  EXPECT_EQ(point.v, Origin().v + 1000 * kRowHeight);
  level->WindowToListPoint(point);
  EXPECT_EQ(point.v, 0);
}

// Two rows in an area of more: below them the level's background; with flag 2 a line in colour
// 15 closes the rows.
TEST_F(ZEKHierarchyListDrawingTest, TheSpaceBelowTheRowsIsFilledAndFlagTwoClosesTheRows) {
  AddNumberedEntries(*tree_, 2);
  ASSERT_GT(rect_.bottom - rect_.top, 3 * kRowHeight);
  const uint32_t background = ColorCodePixel(static_cast<uint32_t>(tree_->GetBackgroundColor()));
  const int32_t right = rect_.right - rect_.left - 3;
  sim::Image shot = Shot(*area_);
  EXPECT_EQ(PixelInArea(shot, right, 2 * kRowHeight), background);
  EXPECT_EQ(PixelInArea(shot, right, 3 * kRowHeight), background);
  tree_->SetFlags(tree_->GetFlags() | ZEKHierarchyList::kFlagCloseRows);
  shot = Shot(*area_);
  EXPECT_EQ(PixelInArea(shot, right, 2 * kRowHeight), ColorCodePixel(15));
  EXPECT_EQ(PixelInArea(shot, right, 2 * kRowHeight + 1), background);
  EXPECT_EQ(PixelInArea(shot, right, 3 * kRowHeight), background);
}

// Drawing an area fills at most the rest of the last row line it reached, never below the rows.
TEST_F(ZEKHierarchyListDrawingTest, DrawingAnAreaNeverFillsBelowTheRows) {
  AddNumberedEntries(*tree_, 1);
  CGrafPtr port = GetWindowPort(dialog_->GetWindowRef());
  {
    MacDrawer drawer(port, rect_, 0, false, DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
    drawer.SetColor(2);
    drawer.FillRect(drawer.GetBoundsRect());
    tree_->DrawArea(&drawer, ZEKGeometry::ToRect32(rect_));
  }
  const sim::Image shot = sim::SnapshotPort(port);
  EXPECT_EQ(PixelInArea(shot, 5, 2 * kRowHeight), ColorCodePixel(2));
  EXPECT_NE(PixelInArea(shot, 5, kRowHeight / 2), ColorCodePixel(2));
}

// Each entry sees its own extent, unconverted, while it draws and nothing afterwards; rows whose
// top lies below the area are not drawn.
TEST_F(ZEKHierarchyListDrawingTest, EntriesSeeTheirExtentWhileTheyDrawAndRowsStopAtTheBottom) {
  AddNumberedEntries(*tree_, 50);
  tree_->SetDrawProcRecursive(&RecordRow);
  Shot(*area_);
  ASSERT_FALSE(drawn.empty());
  const int32_t visible = (rect_.bottom - rect_.top) / kRowHeight;
  EXPECT_LE(static_cast<int32_t>(drawn.size()), visible + 1);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE(i);
    const Rect32 extent = drawn[i].entry->GetExtent();
    EXPECT_EQ(drawn[i].peer.top, extent.top);
    EXPECT_EQ(drawn[i].peer.bottom, extent.bottom);
    EXPECT_EQ(drawn[i].peer.right, extent.right);
    EXPECT_EQ(drawn[i].entry->GetPeerData(), nullptr);
    EXPECT_EQ(drawn[i].bounds.bottom - drawn[i].bounds.top, kRowHeight);
  }
}

// A procedure that changes the level mid-draw ends the drawing of that level.
TEST_F(ZEKHierarchyListDrawingTest, ALevelChangedWhileItDrawsStopsDrawing) {
  AddNumberedEntries(*tree_, 5);
  tree_->SetDrawProcRecursive(&RecordRow);
  duringDraw = [](ZEKListEntry& entry) {
    ZEKHierarchyList* level = entry.GetList();
    if (level != nullptr && level->CountEntries() > 1)
      level->RemoveEntry(level->CountEntries() - 1);
  };
  Shot(*area_);
  EXPECT_EQ(drawn.size(), 1u);
  EXPECT_EQ(tree_->CountEntries(), 4);
}

// 100,000 rows of 20: the last one brought into view is drawn at the bottom with the scroll bar at
// its maximum, found there by a point, and the extent is clamped to 16 bits.
TEST_F(ZEKHierarchyListDrawingTest, OneHundredThousandRowsScrollToTheLastOne) {
  constexpr int32_t kRows = 100000;
  tree_->BeginDeferredLayout();
  AddNumberedEntries(*tree_, kRows);
  tree_->EndDeferredLayout();
  ZEKRect extent{};
  tree_->GetExtent(extent);
  EXPECT_EQ(extent.bottom, 32767);
  tree_->ScrollEntryIntoView(kRows - 1);
  ZEKItem* bar = box_->GetChildItem(1);
  EXPECT_EQ(bar->GetFloatValue(), static_cast<float>(bar->GetIntMax()));
  tree_->SetDrawProcRecursive(&RecordRow);
  const sim::Image shot = Shot(*area_);
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back().entry->GetID(), kRows);
  const int32_t height = rect_.bottom - rect_.top;
  const Point32 bottomRow{height - kRowHeight / 2, 10};
  ZEKListEntry* found = tree_->FindEntryAtPoint(bottomRow);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->GetID(), kRows);
  int ink = 0;
  for (int32_t y = height - kRowHeight + 2; y < height - 2; ++y) {
    for (int32_t x = 2; x < rect_.right - rect_.left - 2; ++x)
      ink += PixelInArea(shot, x, y) == ColorCodePixel(15);
  }
  EXPECT_GT(ink, 0);
}

// A row deep in an open branch of 100,000 rows invalidates just its part of the list area; a row
// far out of view invalidates nothing.
TEST_F(ZEKHierarchyListDrawingTest, InvalidatingAFarRowReachesItsVisiblePart) {
  AddNumberedEntries(*tree_, 1);
  ZEKHierarchyList* branch = tree_->GetEntryAtIndex(0)->CreateChildList();
  branch->BeginDeferredLayout();
  AddNumberedEntries(*branch, 100000, 2);
  branch->EndDeferredLayout();
  branch->ScrollEntryIntoView(50000);
  ASSERT_TRUE(branch->IsEntryInView(50000));
  const auto invalidated = [&](int32_t index) {
    dialog_->Update();
    branch->InvalidateEntry(branch->GetEntryAtIndex(index));
    RegionHolder update;
    GetWindowRegion(dialog_->GetWindowRef(), kWindowUpdateRgn, update.Get());
    Rect bounds{};
    GetRegionBounds(update.Get(), &bounds);
    return bounds;
  };
  const Rect row = invalidated(50000);
  EXPECT_EQ(row.bottom - row.top, kRowHeight);
  EXPECT_LE(row.right - row.left, rect_.right - rect_.left);
  const Rect far = invalidated(10);
  EXPECT_EQ(far.bottom - far.top, 0);
}

// A second item attached to a row makes an item group of both; a third joins that group.
TEST_F(ZEKHierarchyListDrawingTest, ASecondAttachedItemMakesAGroupOfBoth) {
  AddNumberedEntries(*tree_, 1);
  ZEKListEntry& entry = *tree_->GetEntryAtIndex(0);
  ZEKItem* items[3];
  for (int32_t i = 0; i < 3; ++i) {
    items[i] = dialog_->CreateItem(20 + i, "ZEK User Type", {0, 0, 10, 30}, {}, 0, 0);
    ASSERT_NE(items[i], nullptr);
  }
  entry.AttachItem(items[0]);
  EXPECT_EQ(entry.GetAttachedItem(), items[0]);
  entry.AttachItem(items[1]);
  auto* group = dynamic_cast<ZEKItemGroup*>(entry.GetAttachedItem());
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetMembers().Count(), 2);
  EXPECT_EQ(group->GetAttachedObject(), reinterpret_cast<uintptr_t>(&entry));
  entry.AttachItem(items[2]);
  EXPECT_EQ(entry.GetAttachedItem(), group);
  EXPECT_EQ(group->GetMembers().Count(), 3);
}

// Attaching and drawing place the item on the same pixels, also in a scrolled tree.
TEST_F(ZEKHierarchyListDrawingTest, AttachingAndDrawingPlaceTheItemAlike) {
  AddNumberedEntries(*tree_, 20);
  tree_->SetTopRow(3);
  ZEKListEntry& entry = *tree_->GetEntryAtIndex(4);
  ZEKItem* item = dialog_->CreateItem(20, "ZEK User Type", {0, 0, 10, 30}, {}, 0, 0);
  ASSERT_NE(item, nullptr);
  entry.AttachItem(item);
  const ZEKRect attached = item->GetBoundsRect();
  EXPECT_EQ(attached.top, rect_.top + kRowHeight + 5);
  EXPECT_EQ(attached.bottom - attached.top, 10);
  item->SetBoundsRect({0, 0, 10, 30});
  Shot(*area_);
  const ZEKRect drawnAt = item->GetBoundsRect();
  EXPECT_EQ(drawnAt.top, attached.top);
  EXPECT_EQ(drawnAt.left, attached.left);
  EXPECT_EQ(drawnAt.bottom, attached.bottom);
  EXPECT_EQ(drawnAt.right, attached.right);
  EXPECT_TRUE(item->IsVisible());
}
