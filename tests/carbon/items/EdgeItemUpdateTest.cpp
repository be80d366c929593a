// Invalidation, update and redraw of edge items against their dialog's window.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

#include "tests/carbon/items/EdgeItemFixture.h"

namespace {

// Follows an edge item from invalidation, which marks it and reports a rectangle to the dialog, to
// the update that draws it and clears the mark. Two records are compared: the rectangles the
// dialog was handed and the update region of the window. The test dialog does not pass its
// rectangles on, so the test that needs a pending region invalidates the window directly.
class EdgeItemUpdateTest : public EdgeItemFixture {
 protected:
  // The window's pending update area is empty.
  bool UpdateAreaIsEmpty() {
    // GetWindowRegion fills a region the caller owns, so it is created here and disposed of once
    // its emptiness has been read.
    RgnHandle region = NewRgn();
    EXPECT_EQ(GetWindowRegion(window(), kWindowUpdateRgn, region), 0);
    const bool empty = EmptyRgn(region);
    DisposeRgn(region);
    return empty;
  }
};

TEST_F(EdgeItemUpdateTest, InvalidationNeedsUpdatesAVisibleItemAndTheItemInsideTheDialog) {
  struct Case {
    const char* name;
    bool updatesEnabled;
    bool visible;
    ZEKRect bounds;
    bool invalidated;
  };
  // The inset moves a left edge of 199 to 201, past the right edge at 200, and a top of 99 to 101,
  // past the bottom at 100.
  const Case cases[] = {
      {"plain", true, true, {10, 20, 30, 60}, true},
      {"updates disabled", false, true, {10, 20, 30, 60}, false},
      {"invisible", true, false, {10, 20, 30, 60}, false},
      // Inset by 2 the item still touches the dialog's right edge at 200.
      {"touching after the inset", true, true, {10, 198, 30, 260}, true},
      {"outside after the inset", true, true, {10, 199, 30, 260}, false},
      {"below the dialog", true, true, {99, 20, 130, 60}, false},
  };
  for (const Case& c : cases) {
    ProbeItem& item = Add(0, c.bounds);
    item.Show(c.visible);
    // Comes after Show so that a mark left by the preparation cannot pass for the result.
    item.ClearNeedsUpdate();
    dialog().SetUpdateEnabled(c.updatesEnabled);
    dialog().invalidated.clear();

    item.Invalidate();
    item.InvalidateRect({2, 3, 4, 5});
    if (c.invalidated) {
      // Local rectangles arrive in the dialog's coordinates.
      const ZEKRect whole = c.bounds;
      // For the first row, {2, 3, 4, 5} moved by top 10 and left 20 gives {12, 23, 14, 25}. The
      // whole item is reported with its full bounds; the inset only decides whether it is
      // reported.
      const ZEKRect part = ZEKGeometry::OffsetRect({2, 3, 4, 5}, ZEKGeometry::TopLeft(c.bounds));
      EXPECT_EQ(dialog().invalidated, (std::vector<ZEKRect>{whole, part})) << c.name;
    } else {
      EXPECT_TRUE(dialog().invalidated.empty()) << c.name;
    }
    EXPECT_EQ(item.NeedsUpdate(), c.invalidated) << c.name;
    dialog().SetUpdateEnabled(true);
    item.Destroy();
  }
}

TEST_F(EdgeItemUpdateTest, UpdateRedrawsOnlyAMarkedItemAndValidatesItsArea) {
  ProbeItem& item = Add(1);
  const Rect area{10, 20, 30, 60};
  item.ClearNeedsUpdate();
  // Leaves the window with a pending area while the item's mark is clear, so the first Update must
  // neither draw nor validate.
  InvalWindowRect(window(), &area);

  item.Update();
  EXPECT_EQ(item.draws, 0) << "mark clear";
  EXPECT_FALSE(UpdateAreaIsEmpty());

  item.Invalidate();
  item.Update();
  EXPECT_EQ(item.draws, 1);
  EXPECT_FALSE(item.NeedsUpdate());
  EXPECT_TRUE(UpdateAreaIsEmpty());
}

TEST_F(EdgeItemUpdateTest, UpdateLeavesTheMarkWhileTheDialogCannotDraw) {
  ProbeItem& item = Add(1);
  item.Invalidate();
  dialog().SetUpdateEnabled(false);
  item.Update();
  // Redraw is held back as well while updates are disabled.
  item.Redraw();
  EXPECT_EQ(item.draws, 0);
  EXPECT_TRUE(item.NeedsUpdate());

  dialog().SetUpdateEnabled(true);
  // Updates are on again here, so the hidden dialog alone has to stop the drawing; the mark
  // survives for a later update.
  dialog().SetVisible(false);
  item.Update();
  EXPECT_EQ(item.draws, 0);
  EXPECT_TRUE(item.NeedsUpdate());
}

TEST_F(EdgeItemUpdateTest, RefreshInvalidatesTheItemAndMarksTheDialog) {
  ProbeItem& item = Add(1);
  item.ClearNeedsUpdate();
  // Starts from a cleared flag and an empty record, so what is found afterwards comes from
  // Refresh.
  dialog().SetUpdatePending(false);
  dialog().invalidated.clear();
  item.Refresh();
  EXPECT_TRUE(item.NeedsUpdate());
  EXPECT_TRUE(dialog().IsUpdatePending());
  EXPECT_EQ(dialog().invalidated.size(), 1u);
}

}  // namespace
