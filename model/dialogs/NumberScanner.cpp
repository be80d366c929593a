#include "model/dialogs/NumberScanner.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <string>

#include "frame/CStrings.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/ScriptUtilities.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/MeasurementUnits.h"
#include "model/dialogs/NumberText.h"

namespace {

// Longer than any unit name (names keep at most 255 bytes).
constexpr std::size_t kSuffixBufferSize = 257;
// Bytes of the rest compared with the pica separator.
constexpr std::size_t kPicaCompareBytes = 15;
constexpr int kMaxTimecodeDigits = 8;
constexpr int kMaxTimecodeSeparators = 3;
constexpr const char* kTimecodeSeparators = ":;,.";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

char LocaleDecimalPoint() {
  const std::lconv* conventions = std::localeconv();
  if (conventions == nullptr || conventions->decimal_point == nullptr ||
      conventions->decimal_point[0] == '\0') {
    return '.';
  }
  return conventions->decimal_point[0];
}

bool PicaPointsFlag() {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr && context->GetPicaPointsFlag();
}

// The longest decimal floating-point prefix (sign, digits, point, exponent) as a double; null
// when none. The context's separator and the locale's point both act as the decimal point, as
// they would for the C library's conversion in that locale after the separator was replaced; the
// conversion itself reads '.' whatever the locale, so no other character does.
const char* ConvertDecimal(const char* text, double& number) {
  const char separator = ContextDecimalSeparator();
  const char point = LocaleDecimalPoint();
  std::string copy;
  const char* first = text;
  if (separator != '.' || point != '.') {
    copy = text;
    for (char& c : copy) {
      if (c == separator || c == point) {
        c = '.';
      } else if (c == '.') {
        c = '\x01';
      }
    }
    first = copy.c_str();
  }
  const char* last = first + std::strlen(first);
  const char* digits = first;
  if (*digits == '+' || *digits == '-') ++digits;
  if (!IsDigit(digits[0]) && !(digits[0] == '.' && IsDigit(digits[1]))) return nullptr;
  double magnitude = 0.0;
  const auto [stop, error] = std::from_chars(digits, last, magnitude);
  if (error == std::errc::result_out_of_range) {
    // The exponent's sign tells an overflow from an underflow.
    const char* exponent = std::strpbrk(digits, "eE");
    const bool tiny = exponent != nullptr && exponent < stop && exponent[1] == '-';
    magnitude = tiny ? 0.0 : HUGE_VAL;
  } else if (error != std::errc()) {
    return nullptr;
  }
  number = *first == '-' ? -magnitude : magnitude;
  return text + (stop - first);
}

// strtol in base 16: optional sign and "0x"; saturates at 32 bits; nothing read is 0.
const char* ConvertHex(const char* text, float& value) {
  const char* p = text;
  const bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && HexDigit(p[2]) >= 0) p += 2;
  if (HexDigit(*p) < 0) {
    value = 0.0f;
    return text;
  }
  int64_t magnitude = 0;
  for (; HexDigit(*p) >= 0; ++p) {
    magnitude = std::min<int64_t>(magnitude * 16 + HexDigit(*p), int64_t{INT32_MAX} + 1);
  }
  const int64_t signedValue = negative ? -magnitude : std::min<int64_t>(magnitude, INT32_MAX);
  value = static_cast<float>(signedValue);
  return p;
}

// A decimal field of a timecode: its digits up to the next non-digit, as a magnitude.
float TimecodeField(const char*& p) {
  double field = 0.0;
  for (; IsDigit(*p); ++p)
    field = field * 10.0 + (*p - '0');
  return static_cast<float>(field);
}

bool ScanTimecode(const char* text, float& value) {
  const char* p = text;
  if (*p == '+') ++p;
  const bool negative = *p == '-';
  if (negative) ++p;
  int separators = 0;
  int digits = 0;
  for (const char* q = p; *q != '\0'; ++q) {
    if (std::strchr(kTimecodeSeparators, *q) != nullptr) {
      ++separators;
    } else if (IsDigit(*q)) {
      ++digits;
    } else {
      return false;
    }
  }
  if (separators > kMaxTimecodeSeparators) return false;
  const float rate = WholeFrameRate();
  // Hours, minutes, seconds and frames; fewer separators leave the leading ones 0.
  float fields[4] = {};
  if (separators == 0) {
    if (digits == 0 || digits > kMaxTimecodeDigits) return false;
    // Read from the right: two digits per field, frames first.
    int position = digits - 1;
    for (int field = 3; field >= 0 && position >= 0; --field) {
      float units = static_cast<float>(p[position--] - '0');
      if (position >= 0) units += 10.0f * static_cast<float>(p[position--] - '0');
      fields[field] = units;
    }
  } else {
    for (int field = 3 - separators; field < 4; ++field) {
      fields[field] = TimecodeField(p);
      if (field < 3) {
        p = std::strpbrk(p, kTimecodeSeparators);
        ++p;
      }
    }
  }
  float total = rate * fields[0] * 3600.0f;
  total += rate * fields[1] * 60.0f;
  total += rate * fields[2];
  total += fields[3];
  value = negative ? -total : total;
  return true;
}

// Found for a plain number: points in a pica item when the flag says so.
int32_t PlainNumberUnits(int32_t units) {
  return units == kPicaUnits && PicaPointsFlag() ? kPointUnits : 0;
}

// Pica notation after the picas n at rest: the separator, then optional points. Answers whether
// it applied.
bool ScanPicaNotation(double n, const char* rest, float* value, int32_t* found, const char** end) {
  ZEKString separatorText;
  GetUnitText(kPicaUnits, separatorText);
  char separator[256];
  GetCStringOrEmpty(separatorText, separator, sizeof separator);
  const std::size_t length = std::strlen(separator);
  // An empty separator would match everything.
  if (length == 0) return false;
  char lowered[kPicaCompareBytes + 1];
  CopyCStringBounded(lowered, rest, sizeof lowered, -1);
  LowercaseCStringDBCS(lowered);
  if (std::strncmp(lowered, separator, length) != 0) return false;

  const char* after = rest + std::min(length, std::strlen(rest));
  after = SkipNumberSpace(after);
  double m = 0.0;
  const char* stop = ConvertDecimal(after, m);
  if (stop == nullptr || m < 0.0) {
    if (end == nullptr && *after != '\0') return false;
    *value = NarrowToFloat(n * 12.0);
    *found = kPointUnits;
    if (end != nullptr) *end = after;
    return true;
  }
  stop = SkipNumberSpace(stop);
  if (*stop != '\0' && end == nullptr) return false;
  // The sign of the picas carries to the points, also for "-0".
  if (std::signbit(n)) m = -m;
  *value = NarrowToFloat(n * 12.0 + m);
  *found = kPointUnits;
  if (end != nullptr) *end = stop;
  return true;
}

}  // namespace

int32_t FindUnitSuffix(const char* rest, const char** end, bool restrictUnits, int32_t units) {
  if (end != nullptr) *end = rest;
  ZEKContext* context = ZEKContext::Get();
  const ZEKUnitName* table = context != nullptr ? context->GetUnitNameTable() : nullptr;
  if (table == nullptr) return 0;
  char lowered[kSuffixBufferSize];
  CopyCStringBounded(lowered, rest, sizeof lowered, -1);
  LowercaseCStringDBCS(lowered);
  for (const ZEKUnitName* entry = table; entry->name != nullptr; ++entry) {
    if (restrictUnits && entry->unit != units) continue;
    if (entry->length >= sizeof lowered || std::strncmp(lowered, entry->name, entry->length) != 0) {
      continue;
    }
    const char* after = SkipNumberSpace(rest + entry->length);
    if (end != nullptr) {
      if (IsLetter(*after)) continue;
      *end = after;
      return entry->unit;
    }
    if (*after == '\0') return entry->unit;
  }
  return 0;
}

bool ScanNumberWithUnits(const char* text, float* value, int32_t* found, int32_t units,
                         bool allowUnits, bool restrictUnits, const char** end, uint8_t* percent) {
  if (text == nullptr) throw Tessel::KXErrException(kErrParameter);
  *percent = 0;
  text = SkipNumberSpace(text);
  if (*text == '\0') return false;

  if (*found == kHexUnits || units == kHexUnits) {
    const char* stop = ConvertHex(text, *value);
    if (end != nullptr) *end = stop;
    return true;
  }
  if (*found == kTimeUnits || units == kTimeUnits) {
    if (!ScanTimecode(text, *value)) return false;
    // A timecode is the whole text.
    if (end != nullptr) *end = text + std::strlen(text);
    return true;
  }

  double n = 0.0;
  const char* stop = ConvertDecimal(text, n);
  if (stop == nullptr) return false;
  const char* rest = SkipNumberSpace(stop);
  if (*rest == '\0') {
    *value = NarrowToFloat(n);
    *found = PlainNumberUnits(units);
    if (end != nullptr) *end = rest;
    return true;
  }
  if (allowUnits) {
    const int32_t suffix = FindUnitSuffix(rest, end, restrictUnits, units);
    if (suffix != 0) {
      *value = NarrowToFloat(n);
      *found = suffix;
      if (suffix == kPercentUnits) *percent = 1;
      return true;
    }
    if ((!restrictUnits || units == kPicaUnits) && ScanPicaNotation(n, rest, value, found, end)) {
      return true;
    }
  }
  if (end == nullptr) return false;
  *value = NarrowToFloat(n);
  *found = PlainNumberUnits(units);
  *end = rest;
  return true;
}
