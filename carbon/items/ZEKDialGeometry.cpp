/*
 * Converts between doubles and the two fixed-point scales, and builds trigonometry and polar
 * offsets on top. Results pass through DoubleToFract, which does the rounding and saturation.
 */
#include "carbon/items/ZEKDialGeometry.h"

#include <cmath>

#include "model/dialogs/NumberConversions.h"

namespace ZEKDialGeometry {
namespace {

constexpr double kFixedOne = 65536.0;
constexpr double kFractOne = 1073741824.0;

}  // namespace

double FixedToDouble(int32_t x) {
  return x / kFixedOne;
}

double FractToDouble(int32_t x) {
  return x / kFractOne;
}

int32_t DoubleToFract(double d) {
  // NaN fails both range tests below, so it has to be caught before the conversion.
  if (std::isnan(d)) return 0;
  if (d >= 2.0) return INT32_MAX;
  if (d <= -2.0) return INT32_MIN;
  return ZEKNumbers::TruncToInt(d > 0.0 ? d * kFractOne + 0.5 : d * kFractOne - 0.5);
}

int32_t FractSin(int32_t x) {
  return DoubleToFract(std::sin(FixedToDouble(x)));
}

int32_t FractCos(int32_t x) {
  return DoubleToFract(std::cos(FixedToDouble(x)));
}

int32_t FractMul(int32_t a, int32_t b) {
  // The scale of a survives: 655360 (Fixed 10.0) times 536870912 (Fract 0.5) gives 327680, which
  // is Fixed 5.0.
  return DoubleToFract(FractToDouble(a) * FractToDouble(b));
}

int32_t FractMulNonZero(int32_t a, int32_t b) {
  return a == 0 || b == 0 ? 0 : FractMul(a, b);
}

float DegreesToRadians(float x) {
  return 3.1415927f * x / 180.0f;
}

FixedOffset PolarOffset(int32_t radius, int32_t x) {
  return {FractMulNonZero(radius, FractCos(x)), FractMulNonZero(radius, FractSin(x))};
}

}  // namespace ZEKDialGeometry
