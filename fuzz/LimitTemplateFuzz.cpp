// Out-of-range messages from any template and limit texts, in 8-bit Roman or Japanese and UTF-16
// form: the message is bounded, and a template without a placeholder comes back as a prefix of
// itself, '%' and all, cut where a character ends.
//
// Header: forms (template, minimum and maximum UTF-16 from bit 0 up; bit 3 Japanese), the
// minimum's and the maximum's byte counts (16 bits each). Then the minimum, the maximum and the
// template; UTF-16 texts are big-endian units.
#include <cstdint>
#include <string>
#include <string_view>

#include <sim/sim.h>

#include "FuzzWorld.h"
#include "carbon/items/LimitTemplate.h"
#include "frame/ScriptUtilities.h"

namespace {

constexpr uint8_t kWideTemplate = 0x01;
constexpr uint8_t kWideMinimum = 0x02;
constexpr uint8_t kWideMaximum = 0x04;
constexpr uint8_t kJapaneseText = 0x08;
constexpr int16_t kJapanese = 1;
constexpr std::size_t kMessageLimit = 256;
// A converted limit may grow to two bytes a unit.
constexpr std::size_t kMixedLimit = 4 * kMessageLimit;

ZEKString TextOf(const std::string& bytes, bool wide, int16_t script) {
  if (wide) return ZEKString(BigEndianUnits(bytes).c_str());
  return ZEKString(std::string(bytes.c_str()).c_str(), script);
}

template <typename Unit>
bool IsPrefix(std::basic_string_view<Unit> prefix, std::basic_string_view<Unit> text) {
  return text.substr(0, prefix.size()) == prefix;
}

bool HasPlaceholder(const ZEKString& text) {
  if (text.IsNarrow()) return std::string_view(text.NarrowData()).find("%s") != std::string::npos;
  return std::u16string_view(text.UnicodeData()).find(u"%s") != std::u16string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!ReadyStringWorld(kJapanese) || size > 4096) return 0;

  FuzzBytes in(data, size);
  const uint8_t forms = in.Byte();
  const int16_t script = (forms & kJapaneseText) != 0 ? kJapanese : 0;
  const std::size_t minimumSize = in.U16();
  const std::size_t maximumSize = in.U16();
  const ZEKString minimum = TextOf(in.Take(minimumSize), (forms & kWideMinimum) != 0, script);
  const ZEKString maximum = TextOf(in.Take(maximumSize), (forms & kWideMaximum) != 0, script);
  const ZEKString pattern = TextOf(in.Rest(), (forms & kWideTemplate) != 0, script);

  const ZEKString message = FillLimitTemplate(pattern, minimum, maximum);
  const bool sameForms =
      minimum.IsNarrow() == pattern.IsNarrow() && maximum.IsNarrow() == pattern.IsNarrow();
  Require(message.Length() <= (sameForms ? kMessageLimit : kMixedLimit));
  if (HasPlaceholder(pattern)) return 0;
  if (pattern.IsNarrow()) {
    Require(message.IsNarrow());
    const std::string_view kept(message.NarrowData(), message.NarrowLength());
    Require(IsPrefix(kept, std::string_view(pattern.NarrowData(), pattern.NarrowLength())));
    if (kept.size() < pattern.NarrowLength()) {
      Require(!LeadByteTable(script).EndsInFirstByte(kept));
    }
  } else {
    const std::u16string_view kept(message.UnicodeData(), message.UnicodeLength());
    Require(IsPrefix(kept, std::u16string_view(pattern.UnicodeData(), pattern.UnicodeLength())));
  }
  return 0;
}
