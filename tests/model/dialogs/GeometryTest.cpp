// Rectangle and point arithmetic: corner order, edges, inverted rectangles and 16-bit clamping.
#include <cstdint>

#include <gtest/gtest.h>

#include "frame/Geometry.h"

using namespace ZEKGeometry;

namespace {

// Field order is top, left, bottom, right; MakeRect takes left, top, right, bottom.
constexpr ZEKRect R(int l, int t, int r, int b) {
  return MakeRect(l, t, r, b);
}

TEST(GeometryTest, MakeTakesHorizontalBeforeVerticalAndClampsTo16Bits) {
  const ZEKRect rect = MakeRect(1, 2, 3, 4);
  EXPECT_EQ(rect.left, 1);
  EXPECT_EQ(rect.top, 2);
  EXPECT_EQ(rect.right, 3);
  EXPECT_EQ(rect.bottom, 4);
  const ZEKPoint point = MakePoint(5, 6);
  EXPECT_EQ(point.h, 5);
  EXPECT_EQ(point.v, 6);
  // The braces list top, left, bottom, right, so the clamped values appear in another order than
  // the arguments: left -40000 becomes -32768 in second place, and top 40000 becomes 32767 in
  // first.
  EXPECT_TRUE(RectsEqual(MakeRect(-40000, 40000, INT32_MAX, INT32_MIN),
                         ZEKRect{32767, -32768, -32768, 32767}));
}

TEST(GeometryTest, InsetAndOffsetSaturateInsteadOfWrapping) {
  struct Case {
    ZEKRect result;
    ZEKRect expected;
  };
  const ZEKPoint far{32767, 32767};
  // Each edge is clamped by itself, so a rectangle can lose its size at the limit: 30000 + 32767
  // and 32000 + 32767 both end at 32767. In the last row -30000 - 32767 stops at -32768, while 0 -
  // 32767 still fits.
  const Case cases[] = {
      {InsetRect(R(0, 0, 10, 20), 2), R(2, 2, 8, 18)},
      {InsetRect(R(0, 0, 10, 20), -1), R(-1, -1, 11, 21)},
      {InsetRectHV(R(0, 0, 10, 20), 3, 1), R(3, 1, 7, 19)},
      {InsetRect(R(-32768, -32768, 32767, 32767), -5), R(-32768, -32768, 32767, 32767)},
      {OffsetRect(R(1, 2, 3, 4), MakePoint(10, 20)), R(11, 22, 13, 24)},
      {OffsetRectNegative(R(1, 2, 3, 4), MakePoint(10, 20)), R(-9, -18, -7, -16)},
      {OffsetRect(R(30000, 30000, 32000, 32000), far), R(32767, 32767, 32767, 32767)},
      {OffsetRectNegative(R(-30000, -30000, 0, 0), far), R(-32768, -32768, -32767, -32767)},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(RectsEqual(c.result, c.expected));
}

TEST(GeometryTest, PointsOnEdgesAreInsideAndInvertedRectanglesHoldNothing) {
  const ZEKRect rect = R(10, 20, 30, 40);
  EXPECT_TRUE(IsPointInRect(MakePoint(10, 20), rect));
  EXPECT_TRUE(IsPointInRect(MakePoint(30, 40), rect));
  EXPECT_FALSE(IsPointInRect(MakePoint(31, 40), rect));
  EXPECT_FALSE(IsPointInRect(MakePoint(20, 19), rect));
  // Left 30 lies beyond right 10. A plain overlap test against 0 to 100 would accept it, since 30
  // <= 100 and 0 <= 10, so inverted rectangles need ruling out separately.
  const ZEKRect inverted = R(30, 20, 10, 40);
  EXPECT_FALSE(IsPointInRect(MakePoint(20, 30), inverted));
  EXPECT_FALSE(RectsIntersect(inverted, R(0, 0, 100, 100)));
  EXPECT_TRUE(RectsEqual(SectRect(inverted, R(0, 0, 100, 100)), ZeroRect()));
  EXPECT_FALSE(RectContainsRect(R(0, 0, 100, 100), inverted));
  EXPECT_FALSE(RectContainsRect(inverted, R(15, 25, 20, 30)));
}

TEST(GeometryTest, IntersectionCountsTouchingEdgesAndIsZeroWhenDisjoint) {
  struct Case {
    ZEKRect a;
    ZEKRect b;
    bool intersect;
    ZEKRect section;
  };
  // In the second row the rectangles share only the edge at 10, which counts as intersecting
  // although the section has no width. An empty-looking section therefore does not mean the two
  // are disjoint.
  const Case cases[] = {
      {R(0, 0, 10, 10), R(5, 5, 20, 20), true, R(5, 5, 10, 10)},
      {R(0, 0, 10, 10), R(10, 0, 20, 10), true, R(10, 0, 10, 10)},
      {R(0, 0, 10, 10), R(11, 0, 20, 10), false, ZeroRect()},
      {R(0, 0, 10, 10), R(2, 2, 3, 3), true, R(2, 2, 3, 3)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RectsIntersect(c.a, c.b), c.intersect);
    EXPECT_TRUE(RectsEqual(SectRect(c.a, c.b), c.section));
    // ClipRectTo changes its first argument in place, hence the copy. It must agree with SectRect,
    // down to the zero rectangle when nothing overlaps.
    ZEKRect clipped = c.a;
    ClipRectTo(clipped, c.b);
    EXPECT_TRUE(RectsEqual(clipped, c.section));
  }
}

TEST(GeometryTest, ContainmentIncludesEdgesAndZeroSizeNeedsBothDimensions) {
  EXPECT_TRUE(RectContainsRect(R(0, 0, 10, 10), R(0, 0, 10, 10)));
  EXPECT_FALSE(RectContainsRect(R(0, 0, 10, 10), R(0, 0, 11, 10)));
  EXPECT_TRUE(IsZeroSizeRect(R(5, 5, 5, 5)));
  EXPECT_FALSE(IsZeroSizeRect(R(5, 5, 5, 6)));
  // 32767 - (-32768) is 65535, more than a signed 16-bit coordinate holds, so the width needs a
  // wider type.
  EXPECT_EQ(RectWidth(R(-32768, 0, 32767, 0)), 65535);
}

TEST(GeometryTest, PointArithmeticSaturates) {
  ZEKPoint point = MakePoint(-32000, 32000);
  // -32000 - 1000 stops at -32768 and 32000 + 1000 at 32767. The excess is forgotten, so the
  // addition below starts from the clamped values: -32768 + 5 is -32763.
  SubtractPoint(point, MakePoint(1000, -1000));
  EXPECT_TRUE(PointsEqual(point, MakePoint(-32768, 32767)));
  AddPoint(point, MakePoint(5, -7));
  EXPECT_TRUE(PointsEqual(point, MakePoint(-32763, 32760)));
}

}  // namespace
