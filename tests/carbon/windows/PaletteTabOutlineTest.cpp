// Tab outlines against their neighbours, and the palette shades.
#include <vector>

#include <gtest/gtest.h>
#include <sim_gtest.h>

#include "carbon/windows/PaletteShades.h"
#include "carbon/windows/PaletteTabOutline.h"
#include "tests/carbon/windows/QuickDrawState.h"

namespace {

// Checks the corner list that TabOutlinePoints derives from a tab's rectangle, its start, its
// order against the front tab and its next neighbour, and then the region TabOutline builds from
// such a list. The corner tests need no drawing port, while the region test sets one up first.
// TabOutlinePoints also writes to the shape it is given, so the tests read the clipped rectangle
// back from it. The palette shades are checked separately as plain colour values.
constexpr int16_t kRowWidth = 200;

// Takes h before v, the reverse of Point's own member order, so corners read as x, y.
Point P(int16_t h, int16_t v) {
  return {v, h};
}

using PaletteTabOutlineTest = sim::SimTest;

TEST_F(PaletteTabOutlineTest, CornersByOrderAgainstTheFrontTab) {
  // In a tab of {2, 5, 18, 60} the baseline lies at 18 - 2 = 16 and the last column is 59; the
  // right side slants from 45 at the top to 59 at the baseline. A next tab starting at 50 replaces
  // the slant's lower part with a vertical edge at 50. For a start at 80, going 14 up and 14 left
  // reaches the top at 66, so the outline then runs along the top to 50.
  const struct {
    const char* name;
    TabOutlineShape shape;
    std::vector<Point> corners;
  } cases[] = {
      {"front tab: baseline, left side, top, slanted right side",
       {{2, 5, 18, 60}, 5, TabOrder::kFront, true, 50},
       {P(59, 16), P(5, 16), P(5, 2), P(45, 2), P(59, 16)}},
      {"before the front: the part under the next tab is cut off",
       {{2, 5, 18, 60}, 5, TabOrder::kBeforeFront, true, 50},
       {P(50, 16), P(5, 16), P(5, 2), P(45, 2), P(50, 6), P(50, 16)}},
      {"before the front without a next tab: whole",
       {{2, 5, 18, 60}, 5, TabOrder::kBeforeFront, false, 0},
       {P(59, 16), P(5, 16), P(5, 2), P(45, 2), P(59, 16)}},
      {"after the front: rises from the previous tab's end to its left edge",
       {{2, 50, 18, 100}, 60, TabOrder::kAfterFront, false, 0},
       {P(60, 16), P(50, 8), P(50, 2), P(85, 2), P(99, 16)}},
      {"after the front, starting far right: reaches the top before its left edge",
       {{2, 50, 18, 120}, 80, TabOrder::kAfterFront, false, 0},
       {P(80, 16), P(66, 2), P(50, 2), P(105, 2), P(119, 16)}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // TabOutlinePoints may shorten the tab in place, so it gets a copy; the table is const.
    TabOutlineShape shape = c.shape;
    EXPECT_EQ(TabOutlinePoints(shape, kRowWidth), c.corners);
  }
}

TEST_F(PaletteTabOutlineTest, ATabPastTheRowEndIsCutToItNeverInverted) {
  TabOutlineShape shape{{2, 150, 18, 260}, 150, TabOrder::kFront, false, 0};
  const std::vector<Point> corners = TabOutlinePoints(shape, kRowWidth);
  EXPECT_EQ(shape.tab.right, kRowWidth - 1);
  EXPECT_EQ(corners.front(), P(kRowWidth - 2, 16));

  TabOutlineShape narrow{{2, 5, 18, 60}, 5, TabOrder::kFront, false, 0};
  // Clipping to this row would put the right edge left of 5, so it stops at the left edge and the
  // tab is empty.
  TabOutlinePoints(narrow, 3);
  EXPECT_EQ(narrow.tab.right, narrow.tab.left) << "a row narrower than the tab's start";
}

TEST_F(PaletteTabOutlineTest, TheRegionIsWhatTheOutlineFrames) {
  World world;
  PortSaver port(reinterpret_cast<GrafPtr>(world.get()));
  TabOutlineShape shape{{2, 5, 18, 60}, 5, TabOrder::kBeforeFront, true, 50};
  // Locals are destroyed in reverse order: declared before the outline, this disposes of the
  // region pool only after the outline is gone, and before the port is restored.
  struct PoolRelease {
    ~PoolRelease() { DisposeRegionPool(); }
  } pool;
  TabOutline outline;
  outline.Build(TabOutlinePoints(shape, kRowWidth));
  EXPECT_TRUE(PtInRgn(P(20, 10), outline.Region()));
  // Column 55 lies inside the tab's rectangle, which ends at 60, but beyond the cut at 50.
  EXPECT_FALSE(PtInRgn(P(55, 14), outline.Region())) << "under the next tab";
  EXPECT_FALSE(PtInRgn(P(20, 1), outline.Region())) << "above the top";
  Rect bounds{};
  GetRegionBounds(outline.Region(), &bounds);
  EXPECT_EQ(bounds.left, 5);
  EXPECT_LE(bounds.right, 51);
}

TEST_F(PaletteTabOutlineTest, ShadesBlendTheirBaseColours) {
  // Blends drop the fraction of the step. For shade 7 red goes from 0xCCCC towards 0x3333: 39321 *
  // 4 / 15 is 10485, and 52428 - 10485 = 41943, which is 0xA3D7.
  const struct {
    int32_t shade;
    RGBColor color;
  } cases[] = {
      {0, {0xBBBB, 0xBBBB, 0xBBBB}},  // white to black, 4/15
      {5, {0xEEEE, 0xEEEE, 0xEEEE}},  // 1/15
      {6, {0xCCCC, 0xCCCC, 0xFFFF}},  // light blue itself
      {7, {0xA3D7, 0xA3D7, 0xD70A}},  // light blue to dark blue, 4/15
      {8, {0x3333, 0x3333, 0x6666}},  // all the way to dark blue
      {10, {0, 0, 0}},
      {-1, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shade);
    EXPECT_EQ(PaletteShade(c.shade), c.color);
  }
}

}  // namespace
