// Text to a value: white space, the units of the item, one operator or none, and the conversion
// of what was typed to the value's units.
#include <vector>

#include "frame/ZEKString.h"
#include "model/dialogs/MeasurementUnits.h"
#include "model/dialogs/NumberExpression.h"
#include "model/dialogs/NumberScanner.h"
#include "model/dialogs/NumberText.h"
#include "model/dialogs/ZEKItem.h"

bool ZEKItem::ParseValueWithUnits(const ZEKString& text, float* value, float base, int32_t units,
                                  bool allowUnits, bool allowMath, bool percentAllowed,
                                  uint8_t* flag) {
  if (value == nullptr) return false;
  // UTF-16 text that cannot be converted is no number (rather than an empty text, which is 0).
  if (!text.IsNarrow() && !ZEKString::HasUnicodeSuite()) return false;
  std::vector<char> narrow((text.Length() + 1) * 2 + 1);
  text.GetCString(narrow.data(), static_cast<int32_t>(narrow.size()));
  const char* start = SkipNumberSpace(narrow.data());
  if (*start == '\0') {
    *value = 0.0f;
    return true;
  }
  const int32_t resolved = ResolveUnitsKind(units);
  const bool restrictUnits = resolved == kPercentUnits || resolved == kDegreeUnits;
  if (resolved == 0) allowUnits = false;
  if (resolved == kTimeUnits) allowMath = false;

  int32_t found = -1;
  float v = 0.0f;
  uint8_t percent = 0;
  const bool read = allowMath ? EvaluateSimpleExpression(start, &v, &found, resolved, allowUnits,
                                                         restrictUnits, &percent)
                              : ScanNumberWithUnits(start, &v, &found, resolved, allowUnits,
                                                    restrictUnits, nullptr, &percent);
  if (!read) return false;
  const int32_t unit = found != 0 ? found : resolved;
  switch (unit) {
    case 2:
    case 3:
    case 4:
    case kPicaUnits:
    case 8:
      *value = ConvertToPoints(v, unit);
      break;
    case kPercentUnits:
      if (units == kPercentUnits) {
        *value = v;
      } else if (percentAllowed) {
        *value = (base * v) / 100.0f;
      } else {
        return false;
      }
      break;
    default:
      *value = v;
      break;
  }
  if (flag != nullptr) *flag = percent;
  return true;
}
