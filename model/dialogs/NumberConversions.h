#pragma once

#include <cmath>
#include <cstdint>

// Conversions between the float values of items and the integer and 16.16 fixed forms plug-ins
// use. A float that is NaN becomes 0 and one outside 32 bits saturates, so no conversion is
// undefined.
namespace ZEKNumbers {

inline constexpr double kFixedOne = 65536.0;

// Toward zero.
constexpr int32_t TruncToInt(double value) {
  if (value != value) return 0;  // NaN
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(value);
}

// Halves, and anything within a millionth below them, round away from zero.
constexpr int32_t RoundHalfAway(double value) {
  return TruncToInt(value >= 0.0 ? value + 0.500001 : value - 0.500001);
}

// Up to the next integer unless within 0.0001 above one.
inline int32_t CeilLoose(double value) {
  return TruncToInt(std::floor(value + 0.9999));
}

constexpr int32_t IntToFixed(int32_t value) {
  const int64_t fixed = int64_t{value} * 65536;
  return fixed > INT32_MAX   ? INT32_MAX
         : fixed < INT32_MIN ? INT32_MIN
                             : static_cast<int32_t>(fixed);
}

constexpr float FixedToFloat(int32_t fixed) {
  return static_cast<float>(fixed / kFixedOne);
}

constexpr int32_t FloatToFixed(float value) {
  return TruncToInt(value * kFixedOne);
}

}  // namespace ZEKNumbers
