/*
 * Handles measurement unit codes: resolves the kinds that stand for a default unit, converts
 * values to and from points, and fetches a unit's text. The context supplies the defaults and the
 * strings; the conversions are plain arithmetic at 72 points to the inch.
 */
#include "model/dialogs/MeasurementUnits.h"

#include "frame/ScriptUtilities.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKString.h"

namespace {

constexpr int32_t kFirstUnitsKind = 101;
constexpr int32_t kLastUnitsKind = 110;
constexpr int32_t kUnitTextList = -4200;
constexpr int32_t kDegreeTextList = -4250;

// Index of each code's text in the unit-text list; 0 for none. Degrees have their own list.
constexpr int32_t kUnitTextIndex[] = {0, 2, 1, 4, 3, 5, 6, 0, 7, 0, 8, 0};

}  // namespace

// Codes outside 101 to 110 are units already and come back unchanged; without a context a kind
// resolves to 0, which IsLengthUnit refuses.
int32_t ResolveUnitsKind(int32_t units) {
  if (units < kFirstUnitsKind || units > kLastUnitsKind) return units;
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr ? context->GetDefaultUnitsOfKind(units) : 0;
}

bool IsLengthUnit(int32_t units) {
  switch (ResolveUnitsKind(units)) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 8:
    case 10:
      return true;
    default:
      return false;
  }
}

// Kinds from 101 to 110 are not resolved here and would come back unconverted, so callers resolve
// them first.
float ConvertToPoints(float value, int32_t units) {
  switch (units) {
    case 2:
      return value * 72.0f;
    case 3:
      return value * static_cast<float>(72.0 / 25.4);
    case 4:
      // Code 4 counts centimetres: 2.54 * 720 / 25.4 = 72 points.
      return value * static_cast<float>(720.0 / 25.4);
    case kPicaUnits:
      return value * 12.0f;
    case kPercentUnits:
      return value / 100.0f;
    case 8:
      // Code 8 counts quarter millimetres, so 101.6 of them make 72 points.
      return value * static_cast<float>(72.0 / 25.4 / 4.0);
    default:
      return value;
  }
}

float ConvertFromPoints(float value, int32_t units) {
  switch (units) {
    case 2:
      return value / 72.0f;
    case 3:
      return value * static_cast<float>(25.4 / 72.0);
    case 4:
      return value * static_cast<float>(2.54 / 72.0);
    case 8:
      return value * static_cast<float>(4.0 * 25.4 / 72.0);
    default:
      return value;
  }
}

void GetUnitText(int32_t units, ZEKString& out) {
  out.Clear();
  ZEKContext* context = ZEKContext::Get();
  // Runs before the table lookup, so a negative code never becomes an index; out is already
  // cleared and stays empty.
  if (context == nullptr || units < 0 || units > kTimeUnits) return;
  if (units == kDegreeUnits) {
    context->GetIndexString(context->GetPluginRef(), kDegreeTextList, GetScriptFontSizeClass(),
                            out);
  } else if (kUnitTextIndex[units] != 0) {
    context->GetIndexString(context->GetPluginRef(), kUnitTextList, kUnitTextIndex[units], out);
  }
}
