#include "carbon/items/LimitTemplate.h"

#include <cstddef>
#include <string_view>

#include "frame/ScriptUtilities.h"

namespace {

constexpr std::size_t kMaxMessageLength = 256;
constexpr std::size_t kMaxLimitLength = 255;
constexpr std::size_t kNotFound = std::string_view::npos;

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

// The text cut to at most length units of its form, never inside a character.
void CutAtCharacter(ZEKString& text, std::size_t length) {
  if (text.Length() <= length) return;
  if (!text.IsNarrow() && length > 0 && IsHighSurrogate(text.UnicodeData()[length - 1])) {
    --length;
  }
  text.Truncate(static_cast<int32_t>(length));
}

// Where the next "%s" starts at or after from, stepping over double-byte characters.
template <typename Unit, typename IsLead>
std::size_t FindPlaceholder(std::basic_string_view<Unit> text, std::size_t from, IsLead isLead) {
  for (std::size_t i = from; i + 1 < text.size(); ++i) {
    if (isLead(text[i])) {
      ++i;
    } else if (text[i] == Unit('%') && text[i + 1] == Unit('s')) {
      return i;
    }
  }
  return kNotFound;
}

// The first two placeholders of the template, in its own form.
void FindPlaceholders(const ZEKString& text, std::size_t& first, std::size_t& second) {
  if (text.IsNarrow()) {
    const LeadByteTable leads(text.GetScript());
    const auto isLead = [&leads](char c) { return leads.IsLead(static_cast<uint8_t>(c)); };
    const std::string_view narrow(text.NarrowData(), text.NarrowLength());
    first = FindPlaceholder(narrow, 0, isLead);
    second = first == kNotFound ? kNotFound : FindPlaceholder(narrow, first + 2, isLead);
    return;
  }
  const auto never = [](char16_t) { return false; };
  const std::u16string_view wide(text.UnicodeData(), text.UnicodeLength());
  first = FindPlaceholder(wide, 0, never);
  second = first == kNotFound ? kNotFound : FindPlaceholder(wide, first + 2, never);
}

}  // namespace

ZEKString FillLimitTemplate(const ZEKString& pattern, const ZEKString& minimum,
                            const ZEKString& maximum) {
  ZEKString low = minimum;
  ZEKString high = maximum;
  CutAtCharacter(low, kMaxLimitLength);
  CutAtCharacter(high, kMaxLimitLength);
  const std::size_t limits = low.Length() + high.Length();
  ZEKString message = pattern;
  CutAtCharacter(message, limits < kMaxMessageLength ? kMaxMessageLength - limits : 0);

  std::size_t first = kNotFound;
  std::size_t second = kNotFound;
  FindPlaceholders(message, first, second);
  // The later one first, so that the earlier position still holds.
  if (second != kNotFound) message.Replace(second, 2, high);
  if (first != kNotFound) message.Replace(first, 2, low);
  return message;
}
