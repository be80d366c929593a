// 16.16 fixed-point arithmetic. Results that do not fit saturate at +-0x7FFFFFFF, the values the
// platform gives for a division by zero; Fix2Long rounds half away from zero.
#include <cstdint>

#include "mac/QuickDraw.h"

namespace {

constexpr int64_t kLargest = 0x7FFFFFFF;

Fixed Saturated(int64_t value) {
  if (value > kLargest) return static_cast<Fixed>(kLargest);
  if (value < INT32_MIN) return static_cast<Fixed>(-kLargest);
  return static_cast<Fixed>(value);
}

// n / d rounded half away from zero; d > 0.
int64_t RoundedQuotient(int64_t n, int64_t d) {
  return n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d);
}

}  // namespace

Fixed FixRatio(short numer, short denom) {
  if (denom == 0) return static_cast<Fixed>(numer < 0 ? -kLargest : kLargest);
  const int64_t n = int64_t{numer} * 65536;
  return Saturated(denom > 0 ? RoundedQuotient(n, denom) : RoundedQuotient(-n, -int64_t{denom}));
}

Fixed FixMul(Fixed a, Fixed b) {
  return Saturated(RoundedQuotient(int64_t{a} * b, 65536));
}

Fixed Long2Fix(long x) {
  if (x > 32767) return static_cast<Fixed>(kLargest);
  if (x < -32768) return static_cast<Fixed>(-kLargest);
  return static_cast<Fixed>(x * 65536);
}

long Fix2Long(Fixed x) {
  return static_cast<long>(RoundedQuotient(x, 65536));
}
