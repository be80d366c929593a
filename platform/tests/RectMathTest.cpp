// Rectangle and fixed-point arithmetic, case by case.
#include <mac/QuickDraw.h>
#include <sim_gtest.h>

namespace {

// Compares the four fields exactly, so two empty rectangles with different edges are not equal.
bool operator==(const Rect& a, const Rect& b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

class RectMathTest : public sim::SimTest {};

TEST_F(RectMathTest, SectAndUnion) {
  // Rectangles are written top, left, bottom, right. An empty or inverted source adds nothing to
  // the union, which is then the other rectangle, or all zeros when both are empty.
  const struct {
    Rect a, b;
    bool meet;
    Rect section, both;
  } cases[] = {
      {{0, 0, 10, 10}, {5, 5, 15, 15}, true, {5, 5, 10, 10}, {0, 0, 15, 15}},
      {{0, 0, 10, 10}, {0, 10, 10, 20}, false, {0, 0, 0, 0}, {0, 0, 10, 20}},  // only touching
      {{0, 0, 10, 10}, {2, 2, 2, 8}, false, {0, 0, 0, 0}, {0, 0, 10, 10}},     // b has no height
      {{10, 40, 30, 20}, {5, 5, 8, 8}, false, {0, 0, 0, 0}, {5, 5, 8, 8}},     // a turned over
      {{3, 3, 3, 3}, {4, 4, 1, 1}, false, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    // The -1 values show whether SectRect really writes zeros when the rectangles do not meet,
    // instead of leaving the destination alone.
    Rect out{-1, -1, -1, -1};
    EXPECT_EQ(SectRect(&c.a, &c.b, &out), c.meet);
    EXPECT_TRUE(out == c.section);
    UnionRect(&c.a, &c.b, &out);
    EXPECT_TRUE(out == c.both);
    // Either source may be the destination.
    Rect a = c.a;
    SectRect(&a, &c.b, &a);
    EXPECT_TRUE(a == c.section);
    // SectRect was given its first source as destination; here it is the second. Copies keep the
    // table's values intact.
    Rect b = c.b;
    UnionRect(&c.a, &b, &b);
    EXPECT_TRUE(b == c.both);
  }
}

TEST_F(RectMathTest, MovingAndTesting) {
  Rect r;
  SetRect(&r, 20, 10, 40, 30);  // left, top, right, bottom
  EXPECT_TRUE(r == Rect({10, 20, 30, 40}));
  EXPECT_TRUE(PtInRect({10, 20}, &r));
  EXPECT_FALSE(PtInRect({30, 20}, &r));  // bottom and right are outside
  EXPECT_FALSE(PtInRect({10, 40}, &r));
  EXPECT_FALSE(EmptyRect(&r));
  // The first amount is horizontal: left and right move in by 2, top and bottom by 3.
  InsetRect(&r, 2, 3);
  EXPECT_TRUE(r == Rect({13, 22, 27, 38}));
  // The width is 38 - 22 = 16, less than the 18 to be removed, so the result is the zero rectangle
  // and not an inverted one.
  InsetRect(&r, 9, 0);  // no width left
  EXPECT_TRUE(r == Rect({0, 0, 0, 0}));
  EXPECT_TRUE(EmptyRect(&r));
  r = {32700, -32700, 32760, -32600};
  // Each edge is pinned on its own. Top and bottom would be 32800 and 32860 and both stop at
  // 32767, so the height is lost; left stops at -32768, while right reaches -32700 unpinned.
  OffsetRect(&r, -100, 100);
  EXPECT_TRUE(r == Rect({32767, -32768, 32767, -32700}));
  // Growing works from the pinned edges: top moves back to 32757, while bottom and left are
  // already at their limits.
  InsetRect(&r, -10, -10);
  const Rect grown{32757, -32768, 32767, -32690};
  EXPECT_TRUE(r == grown);
  EXPECT_TRUE(EqualRect(&r, &grown));
  const Rect other{0, 0, 1, 1};
  EXPECT_FALSE(EqualRect(&r, &other));
}

TEST_F(RectMathTest, NullPointersAreMisuse) {
  Rect r{1, 2, 3, 4};
  // The empty function name lets one guard catch misuse from all the different calls below, and
  // the count of 8 proves that each was reported.
  sim::ExpectMisuse null({}, "bad argument");
  EXPECT_FALSE(SectRect(&r, nullptr, &r));
  UnionRect(nullptr, &r, &r);
  SetRect(nullptr, 0, 0, 1, 1);
  OffsetRect(nullptr, 1, 1);
  InsetRect(nullptr, 1, 1);
  EXPECT_FALSE(EqualRect(&r, nullptr));
  EXPECT_TRUE(EmptyRect(nullptr));
  EXPECT_FALSE(PtInRect({2, 2}, nullptr));
  EXPECT_EQ(null.Caught().size(), 8u);
  // SectRect and UnionRect had r as their destination, so a refused call must not write to it.
  EXPECT_TRUE(r == Rect({1, 2, 3, 4}));
}

TEST_F(RectMathTest, FixedPoint) {
  // One third is stored as 0x5555, slightly low, so the product is about 33.33 and rounds to 33.
  EXPECT_EQ(Fix2Long(FixMul(Long2Fix(100), FixRatio(1, 3))), 33);
  // Quotients round to the nearest unit: 2/3 is 43690.67 units, hence 0xAAAB. A zero denominator
  // gives the largest value with the numerator's sign, and 0/0 counts as positive.
  const struct {
    short numer, denom;
    Fixed ratio;
  } ratios[] = {
      {1, 2, 0x8000},       {1, 3, 0x5555},         {2, 3, 0xAAAB},         {-2, 3, -0xAAAB},
      {2, -3, -0xAAAB},     {-32768, 1, INT32_MIN}, {32767, 1, 0x7FFF0000}, {5, 0, 0x7FFFFFFF},
      {-5, 0, -0x7FFFFFFF}, {0, 0, 0x7FFFFFFF},
  };
  for (const auto& c : ratios)
    EXPECT_EQ(FixRatio(c.numer, c.denom), c.ratio) << c.numer << "/" << c.denom;
  // Overflow is pinned symmetrically: 32767 * -2 gives -0x7FFFFFFF, not INT32_MIN.
  const struct {
    Fixed a, b, product;
  } products[] = {
      {0x10000, 0x10000, 0x10000},
      {0x8000, 0x1, 0x1},  // half a unit rounds away from zero
      {-0x8000, 0x1, -0x1},
      {0x7FFF, 0x1, 0x0},
      {0x7FFF0000, 0x20000, 0x7FFFFFFF},
      {0x7FFF0000, -0x20000, -0x7FFFFFFF},
  };
  for (const auto& c : products)
    EXPECT_EQ(FixMul(c.a, c.b), c.product) << c.a << " * " << c.b;
  const struct {
    long value;
    Fixed fixed;
  } longs[] = {{1, 0x10000}, {-1, -0x10000}, {40000, 0x7FFFFFFF}, {-40000, -0x7FFFFFFF}};
  for (const auto& c : longs)
    EXPECT_EQ(Long2Fix(c.value), c.fixed) << c.value;
  // Halves round away from zero, so 1.5 gives 2 and -1.5 gives -2. The largest Fixed rounds up to
  // 32768, which fits a long but not a short.
  const struct {
    Fixed fixed;
    long value;
  } rounded[] = {{0x18000, 2},   {0x17FFF, 1},        {-0x18000, -2},
                 {-0x17FFF, -1}, {0x7FFFFFFF, 32768}, {INT32_MIN, -32768}};
  for (const auto& c : rounded)
    EXPECT_EQ(Fix2Long(c.fixed), c.value) << c.fixed;
}

}  // namespace
