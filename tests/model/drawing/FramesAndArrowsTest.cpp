// 3-D frames and arrows as the lines the model draws.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RecordingDrawer.h"

namespace {

// Compares the lines that frames and arrows send to the platform with written-out lists, so a
// missing line, a wrong order or an end that is one pixel off fails. Each table holds a pointer to
// a ZEKDrawer method and a rectangle; the loop calls the method on a new RecordingDrawer and reads
// its lines. Rectangles exclude their bottom and right edges while lines include both ends, so a
// rectangle 10 high ends at row 9.
constexpr uint32_t kLight = 4;
constexpr uint32_t kShadow = 6;

// Coordinates come vertical first, in the order of ZEKPoint.
RecordedLine L(uint32_t color, int16_t v1, int16_t h1, int16_t v2, int16_t h2) {
  return {color, {v1, h1}, {v2, h2}};
}

using Frame = void (ZEKDrawer::*)(const ZEKRect&);

// Corners belong to one colour. In a raised frame the light lines run full length and the shadow
// starts at 1; in a sunken one the shadow stops at 8 and 18, leaving both shared corners to the
// light. An etched frame is a sunken frame with a second one inset by a pixel and its colours
// swapped. Sides of one or two pixels have no room for this and get plain parallel lines.
TEST(DrawerFrames, DrawTheirLinesAndKeepTheColour) {
  struct Case {
    const char* name;
    Frame frame;
    ZEKRect rect;
    std::vector<RecordedLine> lines;
  };
  const std::vector<Case> cases = {
      {"raised 2 px high",
       &ZEKDrawer::DrawRaisedRect,
       {10, 20, 12, 60},
       {L(kLight, 10, 20, 10, 59), L(kShadow, 11, 20, 11, 59)}},
      {"raised 2 px wide",
       &ZEKDrawer::DrawRaisedRect,
       {10, 20, 40, 22},
       {L(kLight, 10, 20, 39, 20), L(kShadow, 10, 21, 39, 21)}},
      {"raised",
       &ZEKDrawer::DrawRaisedRect,
       {0, 0, 10, 20},
       {L(kLight, 0, 0, 9, 0), L(kLight, 0, 0, 0, 19), L(kShadow, 1, 19, 9, 19),
        L(kShadow, 9, 1, 9, 19)}},
      {"sunken",
       &ZEKDrawer::DrawSunkenRect,
       {0, 0, 10, 20},
       {L(kShadow, 0, 0, 8, 0), L(kShadow, 0, 0, 0, 18), L(kLight, 0, 19, 9, 19),
        L(kLight, 9, 0, 9, 19)}},
      {"sunken 1 px high",
       &ZEKDrawer::DrawSunkenRect,
       {5, 0, 6, 20},
       {L(kShadow, 5, 0, 5, 19), L(kLight, 5, 0, 5, 19)}},
      {"dialog frame has no top",
       &ZEKDrawer::DrawDialogFrameRect,
       {0, 0, 10, 20},
       {L(kLight, 0, 0, 9, 0), L(kShadow, 1, 19, 9, 19), L(kShadow, 9, 1, 9, 19)}},
      {"dialog frame 2 px high",
       &ZEKDrawer::DrawDialogFrameRect,
       {0, 0, 2, 20},
       {L(kShadow, 1, 0, 1, 19)}},
      {"etched",
       &ZEKDrawer::DrawEtchedRect,
       {0, 0, 10, 20},
       {L(kShadow, 0, 0, 8, 0), L(kShadow, 0, 0, 0, 18), L(kLight, 0, 19, 9, 19),
        L(kLight, 9, 0, 9, 19), L(kLight, 1, 1, 7, 1), L(kLight, 1, 1, 1, 17),
        L(kShadow, 1, 18, 8, 18), L(kShadow, 8, 1, 8, 18)}},
      {"etched 2 px wide",
       &ZEKDrawer::DrawEtchedRect,
       {0, 0, 10, 2},
       {L(kShadow, 0, 0, 9, 0), L(kLight, 0, 1, 9, 1)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingDrawer drawer;
    drawer.SetColor(16);
    (drawer.*c.frame)(c.rect);
    EXPECT_EQ(drawer.lines, c.lines);
    // The frames switch between two colours, so the caller's colour must be put back, and as the
    // code 16 that was set.
    EXPECT_EQ(drawer.GetColor(), 16u);
  }
}

// The rows (or columns) the arrow's lines cover, tip first.
struct ArrowCase {
  const char* name;
  Frame arrow;
  ZEKRect rect;
  size_t lines;
  RecordedLine first, last;
};

// The number of lines is half the smaller side, rounded up: 9 gives 5, 4 gives 2 and 1 gives 1.
// The triangle is centred, so the right arrow in 9x9 uses columns 6 down to 2 and widens from one
// pixel at its tip to rows 0 to 8 at its base. In the 10 by 4 case the tip is on row 12 and the
// base on row 11.
TEST(DrawerArrows, AreTrianglesOfHalfTheirSmallerSide) {
  const ArrowCase cases[] = {
      {"right 9x9",
       &ZEKDrawer::DrawRightArrow,
       {0, 0, 9, 9},
       5,
       L(14, 4, 6, 4, 6),
       L(14, 0, 2, 8, 2)},
      {"left 9x9",
       &ZEKDrawer::DrawLeftArrow,
       {0, 0, 9, 9},
       5,
       L(14, 4, 2, 4, 2),
       L(14, 0, 6, 8, 6)},
      {"down 9x9",
       &ZEKDrawer::DrawDownArrow,
       {0, 0, 9, 9},
       5,
       L(14, 6, 4, 6, 4),
       L(14, 2, 0, 2, 8)},
      {"up 9x9", &ZEKDrawer::DrawUpArrow, {0, 0, 9, 9}, 5, L(14, 2, 4, 2, 4), L(14, 6, 0, 6, 8)},
      {"down 10 wide 4 high",
       &ZEKDrawer::DrawDownArrow,
       {10, 20, 14, 30},
       2,
       L(14, 12, 24, 12, 24),
       L(14, 11, 23, 11, 25)},
      {"up 1x1", &ZEKDrawer::DrawUpArrow, {0, 0, 1, 1}, 1, L(14, 0, 0, 0, 0), L(14, 0, 0, 0, 0)},
  };
  for (const ArrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingDrawer drawer;
    (drawer.*c.arrow)(c.rect);
    // Stops the test here on a wrong count, because front and back on an empty vector would be
    // undefined.
    ASSERT_EQ(drawer.lines.size(), c.lines);
    EXPECT_EQ(drawer.lines.front(), c.first);
    EXPECT_EQ(drawer.lines.back(), c.last);
  }
}

TEST(DrawerArrows, EmptyAndInvertedRectanglesDrawNothing) {
  // Covers zero height, negative width, both sides inverted, and zero width with a height of
  // 65535, which is too large for a signed 16-bit number.
  for (const ZEKRect& rect : {ZEKRect{0, 0, 0, 9}, ZEKRect{0, 0, 9, -1}, ZEKRect{5, 5, 0, 0},
                              ZEKRect{-32768, -32768, 32767, -32768}}) {
    RecordingDrawer drawer;
    drawer.DrawRightArrow(rect);
    drawer.DrawUpArrow(rect);
    EXPECT_TRUE(drawer.lines.empty());
  }
}

TEST(DrawerArrows, ExtremeRectanglesStayInsideShortCoordinates) {
  RecordingDrawer drawer;
  drawer.DrawDownArrow({-32768, -32768, 32767, 32767});
  // Without this check an arrow that drew nothing would pass the loop below.
  ASSERT_FALSE(drawer.lines.empty());
  for (const RecordedLine& line : drawer.lines) {
    // A coordinate that wrapped around would put the left end to the right of the right end.
    EXPECT_LE(line.a.h, line.b.h);
  }
}

}  // namespace
