/*
 * Copies Core Foundation and Pascal strings into vectors of UTF-16 units and turns such vectors
 * into UTF-8, with both readers giving an empty vector for null.
 */
#include "controls/ControlText.h"

#include <string_view>

#include "encodings/Encodings.h"

namespace controls {

std::vector<UniChar> UnitsOf(CFStringRef string) {
  if (string == nullptr) return {};
  const CFIndex length = CFStringGetLength(string);
  std::vector<UniChar> units(static_cast<std::size_t>(length > 0 ? length : 0));
  if (!units.empty()) CFStringGetCharacters(string, CFRangeMake(0, length), units.data());
  return units;
}

std::vector<UniChar> UnitsOfPascal(ConstStr255Param string) {
  if (string == nullptr) return {};
  // Byte 0 holds the length, so the text starts at byte 1 and has at most 255 bytes.
  const std::string_view bytes(reinterpret_cast<const char*>(string + 1), string[0]);
  const std::u16string text = encodings::Decode(bytes, kCFStringEncodingMacRoman).text;
  return {text.begin(), text.end()};
}

std::string UTF8Of(const std::vector<UniChar>& units) {
  const std::u16string text(units.begin(), units.end());
  return encodings::Encode(text, kCFStringEncodingUTF8).bytes;
}

}  // namespace controls
