// The item's numeric text, limits for display, stepping and increments.
#include <cmath>
#include <cstring>

#include "frame/CStrings.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/FullWidthDigits.h"
#include "model/dialogs/MeasurementUnits.h"
#include "model/dialogs/NumberText.h"
#include "model/dialogs/ZEKItem.h"

namespace {

// A limit in the units shown, moved to the grid of the precision: up (bias 0.9999 for positive
// values, 0 for negative) or down (0.0001 and 0.9999).
float LimitOnGrid(float limit, int32_t units, int32_t precision, double positiveBias,
                  double negativeBias) {
  // The factor is the number of points in one shown unit. Picas and percent keep 1, and so does a
  // conversion that yields 0, since the limit is divided by the factor below.
  float factor = 1.0f;
  if (units != kPicaUnits && units != kPercentUnits) {
    factor = ConvertToPoints(1.0f, units);
    if (factor == 0.0f) factor = 1.0f;
  }
  const float y = limit / factor;
  const float scale = PrecisionScale(precision);
  const float scaled = y * scale;
  // A limit too large to scale within a float, or one that is infinite or NaN already, is handed
  // back unrounded.
  if (!std::isfinite(scaled)) return limit;
  // With a scale of 100, a minimum of 0.123 gives trunc(12.3 + 0.9999) = 13, shown as 0.13, and a
  // maximum gives trunc(12.3 + 0.0001) = 12, shown as 0.12. The bias stays below 1 so that a limit
  // already on the grid is not pushed a step further. Adding 0.0 turns a negative zero into plain
  // zero.
  const double n =
      y >= 0.0f ? std::trunc(scaled + positiveBias) : -std::trunc(-scaled + negativeBias) + 0.0;
  return NarrowToFloat(n) * factor / scale;
}

// Units -1 step like plain numbers.
float DefaultIncrement(int32_t units, bool large) {
  const ZEKContext* context = ZEKContext::Get();
  if (context == nullptr) return 0.0f;
  const int32_t index = units < 0 ? 0 : units;
  return large ? context->GetDefaultLargeIncrement(index)
               : context->GetDefaultSmallIncrement(index);
}

}  // namespace

bool ZEKItem::FloatToText(float value, ZEKString* text, bool forceUnits) {
  FormatValueWithUnits(value, text, GetUnits(), GetPrecision(), forceUnits || GetShowUnits());
  return true;
}

// The present value is handed to the parser only while it is known; otherwise 0 stands in for it.
// On failure neither the caller's value nor the last parse flag is touched. A null value pointer
// still parses the text and records the flag.
bool ZEKItem::TextToFloat(const ZEKString& text, float* value) {
  const bool known = IsKnown();
  float v = 0.0f;
  uint8_t flag = 0;
  if (!ParseValueWithUnits(text, &v, known ? GetFloatValue() : 0.0f, GetUnits(), GetAllowUnits(),
                           GetAllowMath(), known, &flag)) {
    return false;
  }
  if (value != nullptr) *value = v;
  SetLastParseFlag(flag != 0);
  return true;
}

float ZEKItem::GetDisplayMin() {
  return LimitOnGrid(GetFloatMin(), GetResolvedUnits(), GetPrecision(), 0.9999, 0.0);
}

float ZEKItem::GetDisplayMax() {
  return LimitOnGrid(GetFloatMax(), GetResolvedUnits(), GetPrecision(), 0.0001, 0.9999);
}

// An installed procedure replaces TextToFloat entirely. The text is rewritten from the buffer even
// when the procedure rejects it, so the caller sees the normalised digits and whatever the
// procedure changed, while the value is set only on success.
bool ZEKItem::ParseNumberText(ZEKString& text, float* value) {
  float v = 0.0f;
  bool result = false;
  if (ZEKItemTextToFloatProc proc = GetTextToFloatProc()) {
    char buffer[kNumberTextSize] = {};
    GetCStringOrEmpty(text, buffer, kNumberTextSize);
    NormaliseFullWidthNumber(buffer, text.GetScript());
    result = proc(GetItemRef(), buffer, &v) != 0;
    buffer[kNumberTextSize - 1] = '\0';  // the procedure may fill the whole buffer
    text.SetText(buffer, text.GetScript());
  } else {
    result = TextToFloat(text, &v);
  }
  if (result && value != nullptr) *value = v;
  return result;
}

// The procedure has no parameter for forceUnits, so that flag counts only on the FloatToText path.
// The text is replaced even when the procedure answers 0.
bool ZEKItem::FormatNumberText(float value, ZEKString* text, bool forceUnits) {
  ZEKItemFloatToTextProc proc = GetFloatToTextProc();
  if (proc == nullptr) return FloatToText(value, text, forceUnits);
  char buffer[kNumberTextSize] = {};
  const bool result = proc(GetItemRef(), value, buffer, kNumberTextSize) != 0;
  buffer[kNumberTextSize - 1] = '\0';
  if (text != nullptr) *text = buffer;
  return result;
}

float ZEKItem::StepValue(float increment) {
  const float v = GetFloatValue();
  const float a = std::fabs(v);
  const float s = std::fabs(increment);
  const double k = std::trunc(0.01 + a / s);
  // A value off the increment's grid goes to a multiple of it, and one on the grid moves by the
  // plain increment. For 7 and increment 5, k is 1 and 5 differs from 7, so the result is 5 *
  // trunc(0.01 + 12 / 5) = 10; from 10 the step gives 15. The added 0.01 keeps a quotient that
  // falls just short of a whole number from losing a step.
  if (std::fabs(s * k - a) > 0.0001 * a) {
    return s * NarrowToFloat(std::trunc(0.01 + (v + increment) / s));
  }
  return v + increment;
}

// An own increment of 0 means none is set, so the context's default for the resolved units
// applies.
float ZEKItem::GetEffectiveSmallIncrement() {
  const float own = GetSmallIncrement();
  return own != 0.0f ? own : DefaultIncrement(GetResolvedUnits(), false);
}

float ZEKItem::GetEffectiveLargeIncrement() {
  const float own = GetLargeIncrement();
  return own != 0.0f ? own : DefaultIncrement(GetResolvedUnits(), true);
}

int32_t ZEKItem::GetResolvedUnits() const {
  return ResolveUnitsKind(GetUnits());
}
