/*
 * Splits numeric text into one or two operands and works out the operation between them.
 * EvaluateSimpleExpression scans each operand into a value and a units code, then hands both pairs
 * and the item's units to the routine for the operator. Code 0 marks a plain number, so the
 * routines choose their case by which codes are 0 or percent. Outputs are written only once the
 * scans and checks have succeeded.
 */
#include "model/dialogs/NumberExpression.h"

#include "model/dialogs/MeasurementUnits.h"
#include "model/dialogs/NumberScanner.h"

namespace {

// A percentage p of the other operand: x × (offset + sign × p/100), the fraction in double and
// the product in single precision.
float ScaledByPercent(float x, double offset, double sign, float p) {
  return x * static_cast<float>(offset + sign * (p / 100.0));
}

// Plain operands take the item's units, or the other operand's.
void ResolveOperandUnits(int32_t& ua, int32_t& ub, int32_t units) {
  if (ua == 0 && ub == 0) {
    ua = units;
    ub = units;
  } else if (ua == 0) {
    ua = ub;
  } else if (ub == 0) {
    ub = ua;
  }
}

// Always true, so a combination can end by returning it; refusals return before reaching it and
// leave both outputs alone.
bool Set(int32_t* resultUnits, float* result, int32_t u, float value) {
  *resultUnits = u;
  *result = value;
  return true;
}

// Addition and subtraction share their shape: sign is +1 or -1.
bool CombineSum(int32_t* resultUnits, float* result, int32_t ua, float a, int32_t ub, float b,
                int32_t units, double sign) {
  // In a percent item the numbers combine as typed, whatever their codes: 10% + 5 gives 15.
  if (units == kPercentUnits || (ua == kPercentUnits && ub == kPercentUnits)) {
    return Set(resultUnits, result, kPercentUnits, sign > 0 ? a + b : a - b);
  }
  // a% + b is b × (1 + a/100); a% - b is b × (a/100 - 1).
  if (ua == kPercentUnits) return Set(resultUnits, result, ub, ScaledByPercent(b, sign, 1.0, a));
  // The result keeps a's units, not points: "2 in + 50%" gives 3 in units 2.
  if (ub == kPercentUnits) return Set(resultUnits, result, ua, ScaledByPercent(a, 1.0, sign, b));
  // Must precede the conversions: in "1 in + 2" the 2 becomes inches, giving 216 points.
  ResolveOperandUnits(ua, ub, units);
  const float pa = ConvertToPoints(a, ua);
  const float pb = ConvertToPoints(b, ub);
  return Set(resultUnits, result, kPointUnits, sign > 0 ? pa + pb : pa - pb);
}

}  // namespace

bool CombineAdd(int32_t* resultUnits, float* result, int32_t ua, float a, int32_t ub, float b,
                int32_t units) {
  return CombineSum(resultUnits, result, ua, a, ub, b, units, 1.0);
}

bool CombineSubtract(int32_t* resultUnits, float* result, int32_t ua, float a, int32_t ub, float b,
                     int32_t units) {
  return CombineSum(resultUnits, result, ua, a, ub, b, units, -1.0);
}

bool CombineMultiply(int32_t* resultUnits, float* result, int32_t ua, float a, int32_t ub, float b,
                     int32_t units) {
  const bool bothPercent = ua == kPercentUnits && ub == kPercentUnits;
  if (units == kPercentUnits && !bothPercent) return Set(resultUnits, result, kPercentUnits, a * b);
  // In an inch item "3 * 50%" reads 3 as inches; with two plain factors only the first takes
  // units, so the product stays a length.
  if (ua == 0 && (ub == kPercentUnits || ub == 0)) {
    ua = units;
  } else if (ub == 0 && ua == kPercentUnits) {
    ub = units;
  } else if (bothPercent || (ua != 0 && ub != 0 && ua != kPercentUnits && ub != kPercentUnits)) {
    return false;
  }
  return Set(resultUnits, result, kPointUnits, ConvertToPoints(a, ua) * ConvertToPoints(b, ub));
}

bool CombineDivide(int32_t* resultUnits, float* result, int32_t ua, float a, int32_t ub, float b,
                   int32_t units) {
  const bool bothPercent = ua == kPercentUnits && ub == kPercentUnits;
  if (units == kPercentUnits && !bothPercent) return Set(resultUnits, result, kPercentUnits, a / b);
  if (ua == kPercentUnits) return false;
  if (ua != 0 && ub != 0 && ub != kPercentUnits) return false;
  if (ua == 0 && (ub == kPercentUnits || ub == 0)) ua = units;
  // The divisor's units move to the dividend: "6 / 2 in" is worked out as 6 in / 2, or 216 points.
  if (ua == 0 && ub != 0) {
    ua = ub;
    ub = 0;
  }
  return Set(resultUnits, result, kPointUnits, ConvertToPoints(a, ua) / ConvertToPoints(b, ub));
}

bool EvaluateSimpleExpression(const char* text, float* value, int32_t* found, int32_t units,
                              bool allowUnits, bool restrictUnits, uint8_t* flag) {
  float a = 0.0f;
  // Must start at 0, because the scanner also reads this code to choose base 16 or timecode.
  int32_t ua = 0;
  uint8_t pa = 0;
  const char* end = nullptr;
  if (!ScanNumberWithUnits(text, &a, &ua, units, allowUnits, restrictUnits, &end, &pa)) {
    return false;
  }
  const char op = *end;
  if (op == '\0') {
    *value = a;
    *found = ua;
    *flag = pa;
    return true;
  }
  if (op != '+' && op != '-' && op != '*' && op != '/') return false;
  float b = 0.0f;
  int32_t ub = 0;
  uint8_t pb = 0;
  // The null end makes the scanner refuse decimal text with anything left over, so "1+2+3" fails.
  if (!ScanNumberWithUnits(end + 1, &b, &ub, units, allowUnits, restrictUnits, nullptr, &pb)) {
    return false;
  }
  uint8_t scaled = pa | pb;
  // "3 * 2 in" sets the flag; "3 * 2" does not, as neither operand has units.
  if (op == '*' && ((ua == 0) != (ub == 0))) scaled = 1;
  if (op == '/' && ub == 0 && ua != 0) scaled = 1;
  using Combine = bool (*)(int32_t*, float*, int32_t, float, int32_t, float, int32_t);
  const Combine combine = op == '+'   ? &CombineAdd
                          : op == '-' ? &CombineSubtract
                          : op == '*' ? &CombineMultiply
                                      : &CombineDivide;
  if (!combine(found, value, ua, a, ub, b, units)) return false;
  *flag = scaled;
  return true;
}
