// The pull of a dragged palette onto window and screen edges.
#include <algorithm>
#include <cstdint>
#include <random>

#include <gtest/gtest.h>

#include "carbon/windows/PaletteSnapping.h"

namespace {

// Rectangles by position and size: left, top, width, height.
Rect At(int h, int v, int width, int height) {
  return Rect{static_cast<short>(v), static_cast<short>(h), static_cast<short>(v + height),
              static_cast<short>(h + width)};
}

struct Pass {
  SnapDistance distance;
  SnapOffset offset;
  Pass() { ResetSnap(distance, offset); }
};

const Rect kWindow = At(100, 100, 200, 150);  // right 300, bottom 250
const Rect kScreen = At(0, 0, 1024, 768);

TEST(PaletteSnappingTest, NearestEdgesWithinTheThresholds) {
  struct Case {
    const char* what;
    Rect dragged;
    bool screen;
    SnapOffset offset;
    SnapDistance distance;
  };
  const Case cases[] = {
      {"nothing within reach", At(600, 500, 50, 50), false, {0, 0}, {32767, 32767}},
      {"7 right of the column beside the right edge",
       At(308, 150, 50, 50),
       false,
       {0, 7},
       {32767, 7}},
      {"8 right of it", At(309, 150, 50, 50), false, {0, 0}, {32767, 32767}},
      {"beside the right edge, tops aligned", At(306, 103, 50, 50), false, {3, 5}, {3, 5}},
      {"left of the left edge, bottoms aligned", At(44, 196, 50, 50), false, {-4, -5}, {4, 5}},
      {"below, lefts aligned", At(102, 255, 50, 50), false, {4, 2}, {4, 2}},
      {"above, rights aligned", At(251, 40, 50, 57), false, {-2, 1}, {2, 1}},
      {"far above: no abutting beside", At(306, 30, 50, 61), false, {0, 0}, {32767, 32767}},
      {"11 inside the screen's left edge", At(13, 300, 50, 50), true, {0, 11}, {32767, 11}},
      {"12 inside it", At(14, 300, 50, 50), true, {0, 0}, {32767, 32767}},
      {"near the bottom right", At(970, 710, 50, 50), true, {-6, -2}, {6, 2}},
      {"as wide as the screen: flush", At(5, 300, 1024, 50), true, {0, 5}, {32767, 5}},
      {"3 narrower: margin 1", At(-4, 300, 1021, 50), true, {0, -5}, {32767, 5}},
      {"wholly above: no side edges", At(3, -80, 50, 50), true, {0, 0}, {32767, 32767}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pass pass;
    if (c.screen) {
      SnapRectToScreen(c.dragged, kScreen, pass.distance, pass.offset);
    } else {
      SnapRectToWindow(c.dragged, kWindow, pass.distance, pass.offset);
    }
    EXPECT_EQ(pass.offset.v, c.offset.v);
    EXPECT_EQ(pass.offset.h, c.offset.h);
    EXPECT_EQ(pass.distance.v, c.distance.v);
    EXPECT_EQ(pass.distance.h, c.distance.h);
  }
}

TEST(PaletteSnappingTest, TheFirstOfEqualCandidatesKeepsTheAxisAndNearerOnesReplaceIt) {
  Pass pass;
  const Rect dragged = At(306, 150, 50, 50);
  SnapRectToWindow(dragged, kWindow, pass.distance, pass.offset);
  // Its left edge is as far from this one's left edge: the first window keeps the axis.
  SnapRectToWindow(dragged, At(362, 120, 100, 100), pass.distance, pass.offset);
  EXPECT_EQ(pass.offset.h, 5);
  // A screen edge nearer than the window's takes over.
  SnapRectToScreen(At(3, 400, 50, 50), kScreen, pass.distance, pass.offset);
  EXPECT_EQ(pass.offset.h, 1);
  EXPECT_EQ(pass.distance.h, 1);
}

// Whatever the rectangles, a pass never overflows, keeps every distance under its threshold,
// and moving by minus the offset puts an accepted edge exactly on its target.
TEST(PaletteSnappingTest, AcceptedEdgesLandOnTheirTargets) {
  std::mt19937 random(25);
  std::uniform_int_distribution<int> coordinate(-32768, 32767);
  std::uniform_int_distribution<int> near(-40, 40);
  for (int run = 0; run < 4000; ++run) {
    const Rect target =
        At(near(random) * 10, near(random) * 10, 40 + near(random) + 40, 40 + near(random) + 40);
    Rect dragged = At(target.right + near(random), target.top + near(random), 50, 50);
    if (run % 4 == 1)
      dragged = At(target.left + near(random), target.bottom + near(random), 60, 30);
    if (run % 4 == 2) {
      // Anywhere, inverted and at the coordinate limits.
      dragged =
          Rect{static_cast<short>(coordinate(random)), static_cast<short>(coordinate(random)),
               static_cast<short>(coordinate(random)), static_cast<short>(coordinate(random))};
    }
    const bool screen = run % 4 == 3;
    Pass pass;
    if (screen) {
      SnapRectToScreen(dragged, target, pass.distance, pass.offset);
    } else {
      SnapRectToWindow(dragged, target, pass.distance, pass.offset);
    }
    const int threshold = screen ? 12 : 8;
    const int m =
        screen
            ? std::clamp(((target.right - target.left) - (dragged.right - dragged.left)) / 2, 0, 2)
            : 0;
    // One axis after the move: its near and far edges, the target's near and far edges.
    const auto lands = [&](int distance, int nearEdge, int farEdge, int targetNear, int targetFar) {
      if (distance == kNoSnapDistance) return true;
      if (distance >= threshold) return false;
      return screen ? nearEdge == targetNear + m || farEdge == targetFar - m
                    : nearEdge == targetFar + 1 || farEdge == targetNear - 1 ||
                          nearEdge == targetNear || farEdge == targetFar;
    };
    ASSERT_TRUE(lands(pass.distance.h, dragged.left - pass.offset.h, dragged.right - pass.offset.h,
                      target.left, target.right))
        << run;
    ASSERT_TRUE(lands(pass.distance.v, dragged.top - pass.offset.v, dragged.bottom - pass.offset.v,
                      target.top, target.bottom))
        << run;
  }
}

TEST(PaletteSnappingTest, DegenerateScreensAndLimitCoordinatesStayQuiet) {
  const Rect limits{-32768, -32768, 32767, 32767};
  const Rect zero{0, 0, 0, 0};
  Pass pass;
  SnapRectToScreen(limits, zero, pass.distance, pass.offset);
  SnapRectToWindow(limits, zero, pass.distance, pass.offset);
  SnapRectToScreen(zero, limits, pass.distance, pass.offset);
  EXPECT_EQ(pass.distance.v, kNoSnapDistance);
  EXPECT_EQ(pass.distance.h, kNoSnapDistance);
  // Inverted at the limits: its edges are one pixel off the limits' outer columns.
  Pass inverted;
  SnapRectToWindow(Rect{32767, 32767, -32768, -32768}, limits, inverted.distance, inverted.offset);
  EXPECT_EQ(inverted.offset.h, -1);
  EXPECT_EQ(inverted.offset.v, -1);
  // A rectangle at the far corner still snaps into a screen there.
  const Rect corner{32700, 32700, 32767, 32767};
  SnapRectToScreen(At(32705, 32705, 50, 50), corner, pass.distance, pass.offset);
  EXPECT_EQ(pass.offset.h, 3);
  EXPECT_EQ(pass.offset.v, 3);
}

}  // namespace
