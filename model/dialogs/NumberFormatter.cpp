// Values as text: units conversion, pica notation, base 16 and timecodes, rounding to the
// precision, the decimal separator, trailing zeros and the unit text.
#include "model/dialogs/NumberFormatter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/CStrings.h"
#include "frame/ScriptUtilities.h"
#include "frame/ZEKString.h"
#include "model/dialogs/MeasurementUnits.h"
#include "model/dialogs/NumberText.h"
#include "model/dialogs/ZEKItem.h"

using ZEKNumbers::TruncToInt;

namespace {

using NumberBuffer = char[kNumberTextSize];

// The codes whose unit text follows the value when units are shown (picas always show theirs).
bool ShowsUnitText(int32_t units) {
  switch (units) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 10:
      return true;
    default:
      return false;
  }
}

// Halves round away from zero on the grid of 10^-precision; values too large for the grid stay.
float RoundToPrecision(float value, int32_t precision) {
  const float scale = PrecisionScale(precision);
  const float scaled = value * scale;
  if (!std::isfinite(scaled)) return value;
  const double n = scaled >= 0.0f ? std::trunc(scaled + 0.500001) : -std::trunc(-scaled + 0.500001);
  // + 0.0 keeps a value rounded to zero from showing as "-0".
  return NarrowToFloat(n + 0.0) / scale;
}

// Appends text within the buffer.
void AppendText(char* buffer, const char* text) {
  const std::size_t length = std::strlen(buffer);
  CopyCStringBounded(buffer + length, text, static_cast<int32_t>(kNumberTextSize - length), -1);
}

// Appends value with precision decimals, always with '.', whatever the locale.
void AppendFixed(char* buffer, double value, int32_t precision) {
  const std::size_t length = std::strlen(buffer);
  char* last = buffer + kNumberTextSize - 1;
  const auto result =
      std::to_chars(buffer + length, last, value, std::chars_format::fixed, precision);
  *(result.ec == std::errc() ? result.ptr : buffer + length) = '\0';
}

void FormatTimecode(char* buffer, float value) {
  const float rate = WholeFrameRate();
  const float a = std::fabs(value);
  const int32_t hours = TruncToInt(a / 60.0f / 60.0f / rate);
  const int32_t minutes =
      TruncToInt((a - rate * static_cast<float>(hours) * 3600.0f) / 60.0f / rate);
  const int32_t seconds = TruncToInt((a - rate * static_cast<float>(hours) * 3600.0f -
                                      rate * static_cast<float>(minutes) * 60.0f) /
                                     rate);
  const int32_t frames =
      TruncToInt(a - static_cast<float>(hours) * 3600.0f * rate -
                 static_cast<float>(minutes) * 60.0f * rate - static_cast<float>(seconds) * rate);
  std::snprintf(buffer, kNumberTextSize, "%c%02d:%02d:%02d:%02d", value >= 0.0f ? '+' : '-', hours,
                minutes, seconds, frames);
}

// Cuts the zeros that end the decimals, and the separator when only zeros followed it. Text
// without the separator keeps its zeros.
void TrimTrailingZeros(char* text, char separator) {
  const char* found = std::strrchr(text, separator);
  if (found == nullptr || separator == '\0') return;
  const std::size_t at = static_cast<std::size_t>(found - text);
  std::size_t keep = std::strlen(text);
  while (keep > at + 1 && text[keep - 1] == '0')
    --keep;
  text[keep == at + 1 ? at : keep] = '\0';
}

bool IsWideSpace(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// The number followed by UTF-16 unit text, within 255 units, from its first non-space.
void AssignWide(const char* number, const ZEKString& unitText, ZEKString& out) {
  char16_t wide[kNumberTextSize] = {};
  if (ZEKString::HasUnicodeSuite()) {
    ZEKString(number).GetUnicode(wide, kNumberTextSize);
  } else {
    // The formatted number is ASCII but for a separator, which then keeps its byte value.
    for (std::size_t i = 0; number[i] != '\0' && i + 1 < kNumberTextSize; ++i)
      wide[i] = static_cast<unsigned char>(number[i]);
  }
  std::size_t length = std::char_traits<char16_t>::length(wide);
  for (const char16_t* unit = unitText.UnicodeData();
       *unit != u'\0' && length + 1 < kNumberTextSize; ++unit) {
    wide[length++] = *unit;
  }
  wide[length] = u'\0';
  const char16_t* start = wide;
  while (IsWideSpace(*start))
    ++start;
  out.SetUnicode(start);
}

}  // namespace

void ReplaceDecimalPoint(char* text) {
  const char separator = ContextDecimalSeparator();
  if (text == nullptr || separator == '.') return;
  const LeadByteTable leads(GetKeyboardScript());
  for (char* p = text; *p != '\0'; ++p) {
    if (leads.IsLead(static_cast<uint8_t>(*p))) {
      if (p[1] == '\0') break;
      ++p;
    } else if (*p == '.') {
      *p = separator;
    }
  }
}

void ZEKItem::FormatValueWithUnits(float value, ZEKString* text, int32_t units, int32_t precision,
                                   bool showUnits) {
  if (text == nullptr) return;
  const int32_t places = ClampPrecision(precision);
  const int32_t resolved = ResolveUnitsKind(units);
  float v = ConvertFromPoints(value, resolved);
  ZEKString unitText;
  if (showUnits && ShowsUnitText(resolved)) GetUnitText(resolved, unitText);

  NumberBuffer buffer = {};
  if (resolved == kPicaUnits) {
    int64_t picas = TruncToInt(v / 12.0f);
    const char* sign = "";
    if (v < 0.0f) {
      if (picas == 0) sign = "-";
      v = -v;
    }
    v -= static_cast<float>(std::llabs(picas)) * 12.0f;
    v = RoundToPrecision(v, places);
    if (v >= 12.0f) {
      v -= 12.0f;
      picas += picas < 0 ? -1 : 1;
    }
    ZEKString separatorText;
    GetUnitText(kPicaUnits, separatorText);
    NumberBuffer separator;
    GetCStringOrEmpty(separatorText, separator, kNumberTextSize);
    std::snprintf(buffer, kNumberTextSize, "%s%lld", sign, static_cast<long long>(picas));
    AppendText(buffer, separator);
    AppendFixed(buffer, v, places);
    unitText.Clear();
  } else {
    v = RoundToPrecision(v, places);
    if (resolved == kTimeUnits) {
      FormatTimecode(buffer, v);
    } else if (resolved == kHexUnits) {
      std::snprintf(buffer, kNumberTextSize, "%02X", static_cast<unsigned>(TruncToInt(v)));
    } else {
      AppendFixed(buffer, v, places);
    }
  }
  ReplaceDecimalPoint(buffer);
  TrimTrailingZeros(buffer, ContextDecimalSeparator());

  if (!unitText.IsEmpty() && !unitText.IsNarrow()) {
    AssignWide(buffer, unitText, *text);
    return;
  }
  if (!unitText.IsEmpty()) AppendText(buffer, unitText.NarrowData());
  *text = SkipNumberSpace(buffer);
}
