// The dial's fixed-point arithmetic and its two geometry members.
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "carbon/items/ZEKDial.h"
#include "carbon/items/ZEKDialGeometry.h"

using namespace ZEKDialGeometry;

namespace {

constexpr ZEKRect kCircle{30, 30, 70, 70};  // 40 wide: radius 20 around (50, 50)
constexpr ZEKPoint kCentre{50, 50};

}  // namespace

// Fract saturates at +-2 and rounds half away from zero; a NaN gives 0; a zero operand gives 0.
TEST(ZEKDialGeometryTest, FractConversionsSaturateAndRound) {
  struct Case {
    double d;
    int32_t fract;
  } cases[] = {{2.0, INT32_MAX},
               {-2.0, INT32_MIN},
               {1e300, INT32_MAX},
               {std::numeric_limits<double>::quiet_NaN(), 0},
               {1.0, 0x40000000},
               {-0.5, -0x20000000},
               {1.0 / 1073741824.0 / 2.0, 1},
               {-1.0 / 1073741824.0 / 2.0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    EXPECT_EQ(DoubleToFract(c.d), c.fract);
  }
  EXPECT_EQ(FractToDouble(0x40000000), 1.0);
  EXPECT_EQ(FixedToDouble(0x18000), 1.5);
  EXPECT_EQ(FractMulNonZero(0, 0x40000000), 0);
  EXPECT_EQ(FractMulNonZero(0x10000, 0), 0);
  // A Fixed radius times a Fract cosine is Fixed.
  EXPECT_EQ(FractMul(20 << 16, 0x20000000), 10 << 16);
  EXPECT_EQ(FractCos(0), 0x40000000);
  EXPECT_EQ(FractSin(0), 0);
  const FixedOffset offset = PolarOffset(20 << 16, 0);
  EXPECT_EQ(offset.h, 20 << 16);
  EXPECT_EQ(offset.v, 0);
  EXPECT_FLOAT_EQ(DegreesToRadians(180.0f), 3.1415927f);
}

// Counterclockwise from 3 o'clock with v growing downwards; the axis angles are exact, the rest
// rounded; saturated angles stay defined.
TEST(ZEKDialGeometryTest, PointsOnTheCircleFollowTheAngle) {
  struct Case {
    int32_t degrees;
    ZEKPoint point;
  } cases[] = {{0, {50, 70}},   {90, {30, 50}},  {180, {50, 30}}, {270, {70, 50}},
               {630, {70, 50}}, {360, {50, 70}}, {45, {36, 64}},  {-90, {70, 50}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    const ZEKPoint p = ZEKDial::PointOnCircle(c.degrees * 65536, kCircle, kCentre);
    EXPECT_EQ(p.h, c.point.h);
    EXPECT_EQ(p.v, c.point.v);
  }
  for (int32_t angle : {INT32_MAX, INT32_MIN}) {
    const ZEKPoint p = ZEKDial::PointOnCircle(angle, kCircle, kCentre);
    EXPECT_LE(std::abs(p.h - 50) + std::abs(p.v - 50), 29);
  }
  // Only the width sets the radius: an empty rectangle stays at the centre.
  const ZEKPoint empty = ZEKDial::PointOnCircle(45 * 65536, {50, 50, 90, 50}, kCentre);
  EXPECT_EQ(empty.h, 50);
  EXPECT_EQ(empty.v, 50);
}

// Clockwise from 3 o'clock; with 3.1416 for pi straight down falls just short of 90.
TEST(ZEKDialGeometryTest, AnglesOfPointsRunClockwise) {
  struct Case {
    ZEKPoint point;
    int16_t angle;
  } cases[] = {{{50, 60}, 0},  {{40, 50}, 270}, {{50, 40}, 180},
               {{60, 50}, 89}, {{40, 60}, 315}, {{50, 50}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.h << "," << c.point.v);
    EXPECT_EQ(ZEKDial::AngleOfPoint(kCircle, c.point), c.angle);
  }
}
