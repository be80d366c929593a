// Numbers to text and back with measurement units, as numeric items convert them.
#include "model/dialogs/MeasurementUnits.h"
#include "model/dialogs/ZEKItem.h"
#include "suites/BasicSuite.h"
#include "suites/BasicSuiteEntry.h"
#include "suites/DialogSuiteEntry.h"
#include "suites/TextCopyOut.h"

using namespace ZEKSpace;

namespace {

// Length units always show their text; the kinds standing for default units do not count.
bool ShowsUnitText(int32_t units, ZEKBool showUnits) {
  return IsTrue(showUnits) || (units <= kTimeUnits && IsLengthUnit(units));
}

template <typename Unit>
void ValueToTextAs(float value, Unit* buffer, uint16_t size, int32_t units, int32_t precision,
                   ZEKBool showUnits) noexcept {
  EntryVoid([&] {
    if (buffer == nullptr || size == 0) return;
    buffer[0] = Unit{};
    ZEKString text;
    ZEKItem::FormatValueWithUnits(value, &text, units, precision, ShowsUnitText(units, showUnits));
    CopyTextOut(text, buffer, size);
  });
}

// Unit suffixes are read only when the caller names units; arithmetic is, percentages are not.
template <typename Unit>
ZEKBool TextToValueAs(const Unit* text, float* value, int32_t units) noexcept {
  return EntryResult(BasicNeutral::TextToValue, [&] {
    if (text == nullptr || value == nullptr) return ZEKBool{0};
    constexpr float kBase = 0.0f;
    return ToBool(ZEKItem::ParseValueWithUnits(BasicText(text), value, kBase, units, units != 0,
                                               true, false, nullptr));
  });
}

}  // namespace

extern "C" {

void ZEKBasicSuite_ValueToText(float value, char* buffer, uint16_t size, int32_t units,
                               int32_t precision, ZEKBool showUnits) {
  ValueToTextAs(value, buffer, size, units, precision, showUnits);
}

void ZEKBasicSuite_ValueToTextW(float value, char16_t* buffer, uint16_t length, int32_t units,
                                int32_t precision, ZEKBool showUnits) {
  ValueToTextAs(value, buffer, length, units, precision, showUnits);
}

ZEKBool ZEKBasicSuite_TextToValue(const char* text, float* value, int32_t units) {
  return TextToValueAs(text, value, units);
}

ZEKBool ZEKBasicSuite_TextToValueW(const char16_t* text, float* value, int32_t units) {
  return TextToValueAs(text, value, units);
}

}  // extern "C"
