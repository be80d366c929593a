// An item's numeric text typed as anything, in 8-bit and UTF-16 form, with any units, precision
// and switches: parsing keeps within the text and leaves the value alone when it fails, and the
// value shown is a terminated text shorter than the item's number buffer.
//
// Header: units (signed byte), precision (signed byte), switches (show units, allow units, allow
// math, known, pica points, UTF-16 text, forced units, plug-in procedures from bit 0 up), frame
// rate (255 is drop-frame), default units of the item's kind (signed byte), the value shown as
// big-endian float bits. The rest is the text; in UTF-16 form big-endian units.
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include <TestModelItem.h>
#include <kx/kx_abi.h>

#include "FuzzWorld.h"
#include "model/dialogs/FullWidthDigits.h"
#include "model/dialogs/MeasurementUnits.h"
#include "model/dialogs/NumberExpression.h"
#include "model/dialogs/NumberScanner.h"
#include "model/dialogs/NumberText.h"

namespace {

constexpr uint8_t kShowUnits = 0x01;
constexpr uint8_t kAllowUnits = 0x02;
constexpr uint8_t kAllowMath = 0x04;
constexpr uint8_t kKnown = 0x08;
constexpr uint8_t kPicaPoints = 0x10;
constexpr uint8_t kWideText = 0x20;
constexpr uint8_t kForceUnits = 0x40;
constexpr uint8_t kProcedures = 0x80;
constexpr uint8_t kDropFrameCode = 255;
constexpr int32_t kFirstKind = 101;
constexpr int32_t kLastKind = 110;

// The system's number format gives ',' as the decimal separator: typed text reads both it and
// the C locale's '.' as the decimal point, and shown values have their '.' replaced.
struct NumberWorld {
  FuzzWorld world{[](kxhost::Host&) {
    sim::SystemResourceFile().Add(kx::FourCC("itl0"), 0, sim::Itl0(',', '.'));
  }};
  TestModelItem item{nullptr, 1};
};

// The text up to its first zero byte, terminated, in a block of exactly that size.
std::unique_ptr<char[]> ExactText(const std::string& bytes) {
  return ExactBlock(bytes.c_str(), std::strlen(bytes.c_str()) + 1);
}

bool SameBits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// A shown text is what its buffer held up to the terminator: no unit of it is zero.
void RequireShown(const ZEKString& text) {
  Require(text.Length() < static_cast<size_t>(kNumberTextSize));
  if (text.IsNarrow()) {
    Require(std::strlen(text.NarrowData()) == text.NarrowLength());
  } else {
    Require(std::char_traits<char16_t>::length(text.UnicodeData()) == text.UnicodeLength());
  }
}

// Plug-in procedures that insist on a terminated buffer of the item's size and then fill it
// all, as a careless plug-in may.
unsigned char FillingTextToFloat(ZEKItemRef, char* text, float* value) {
  Require(std::memchr(text, 0, kNumberTextSize) != nullptr);
  std::memset(text, '7', kNumberTextSize);
  *value = 7.0f;
  return 1;
}

unsigned char FillingFloatToText(ZEKItemRef, float, char* text, int32_t size) {
  Require(size == kNumberTextSize);
  std::memset(text, '7', static_cast<size_t>(size));
  return 1;
}

void Configure(NumberWorld& w, FuzzBytes& in, uint8_t& switches, float& shown) {
  const int32_t units = static_cast<int8_t>(in.Byte());
  const int32_t precision = static_cast<int8_t>(in.Byte());
  switches = in.Byte();
  const uint8_t rate = in.Byte();
  const int32_t kindUnits = static_cast<int8_t>(in.Byte());
  shown = in.Float();

  ZEKContext& context = w.world.Context();
  context.SetPicaPointsFlag((switches & kPicaPoints) != 0);
  context.SetFrameRate(rate == kDropFrameCode ? 29.97 : rate);
  for (int32_t kind = kFirstKind; kind <= kLastKind; ++kind)
    context.SetDefaultUnits(kind, kind == units ? kindUnits : 0);

  TestModelItem& item = w.item;
  item.SetUnits(units);
  item.SetPrecision(precision);
  item.SetShowUnits((switches & kShowUnits) != 0);
  item.SetAllowUnits((switches & kAllowUnits) != 0);
  item.SetAllowMath((switches & kAllowMath) != 0);
  item.SetFloatValue(shown);
  item.SetKnown((switches & kKnown) != 0);
  const bool procedures = (switches & kProcedures) != 0;
  item.SetTextToFloatProc(procedures ? &FillingTextToFloat : nullptr);
  item.SetFloatToTextProc(procedures ? &FillingFloatToText : nullptr);
}

ZEKString TextOf(const std::string& bytes, bool wide) {
  return wide ? ZEKString(BigEndianUnits(bytes).c_str()) : ZEKString(bytes.c_str());
}

// The scanner and the expression reader on the 8-bit text itself.
void ScanDirectly(const std::string& bytes, int32_t units, bool allowUnits) {
  const std::unique_ptr<char[]> text = ExactText(bytes);
  const char* const first = text.get();
  const char* const last = first + std::strlen(first);
  const int32_t resolved = ResolveUnitsKind(units);
  for (const bool restrictUnits : {false, true}) {
    const float before = 12345.0f;
    float value = before;
    int32_t found = -1;
    uint8_t percent = 0;
    const char* end = nullptr;
    if (ScanNumberWithUnits(first, &value, &found, resolved, allowUnits, restrictUnits, &end,
                            &percent)) {
      Require(end >= first && end <= last);
    } else {
      Require(SameBits(value, before));
    }
    value = before;
    if (!ScanNumberWithUnits(first, &value, &found, resolved, allowUnits, restrictUnits, nullptr,
                             &percent)) {
      Require(SameBits(value, before));
    }
    float result = before;
    int32_t resultUnits = -7;
    uint8_t flag = 7;
    if (!EvaluateSimpleExpression(first, &result, &resultUnits, resolved, allowUnits, restrictUnits,
                                  &flag)) {
      Require(SameBits(result, before) && resultUnits == -7 && flag == 7);
    }
  }
  const std::unique_ptr<char[]> typed = ExactText(bytes);
  const size_t length = std::strlen(typed.get());
  NormaliseFullWidthNumber(typed.get(), smJapanese);
  Require(std::strlen(typed.get()) <= length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static NumberWorld w;
  if (size > 4096) return 0;
  FuzzBytes in(data, size);
  uint8_t switches = 0;
  float shown = 0.0f;
  Configure(w, in, switches, shown);
  const std::string bytes = in.Rest();
  ZEKString text = TextOf(bytes, (switches & kWideText) != 0);
  TestModelItem& item = w.item;

  const float before = -54321.0f;
  float parsed = before;
  if (item.TextToFloat(text, &parsed)) {
    ZEKString again;
    Require(item.FloatToText(parsed, &again, false));
    RequireShown(again);
    item.TextToFloat(again, nullptr);
  } else {
    Require(SameBits(parsed, before));
  }
  ZEKString formatted;
  Require(item.FloatToText(shown, &formatted, (switches & kForceUnits) != 0));
  RequireShown(formatted);

  // What the item does for typed text and shown values: the plug-in's procedures when it set them.
  float typed = before;
  if (!item.ParseNumberText(text, &typed)) Require(SameBits(typed, before));
  Require(text.Length() < static_cast<size_t>(kNumberTextSize) || (switches & kProcedures) == 0);
  ZEKString shownText;
  item.FormatNumberText(shown, &shownText, (switches & kForceUnits) != 0);
  RequireShown(shownText);

  if ((switches & kWideText) == 0) ScanDirectly(bytes, item.GetUnits(), item.GetAllowUnits());
  item.Take();
  w.world.CheckHost();
  return 0;
}
