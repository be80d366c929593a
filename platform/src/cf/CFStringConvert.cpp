// Comparing strings and converting their characters into bytes of an encoding.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "cf/CFString.h"
#include "encodings/Encodings.h"
#include "encodings/Surrogates.h"

namespace {

// A-Z and the Latin-1 capitals (but U+00D7, the multiplication sign) to their small letters.
UniChar Folded(UniChar unit) {
  // Both ranges lie exactly 0x20 below their small letters: 0x41 becomes 0x61 and 0xC9 becomes
  // 0xE9. Without its exception, 0xD7 would become 0xF7, the division sign.
  const bool asciiCapital = unit >= u'A' && unit <= u'Z';
  const bool latinCapital = unit >= 0xC0 && unit <= 0xDE && unit != 0xD7;
  return asciiCapital || latinCapital ? static_cast<UniChar>(unit + 0x20) : unit;
}

// The units converted together: a surrogate pair, or one unit.
std::size_t CharacterLength(const std::vector<UniChar>& text, std::size_t at, std::size_t end) {
  // The bound is tested first, so text[at + 1] is never read beyond the range. A high surrogate
  // that is the range's last unit therefore counts as a single unit, even if its partner follows
  // in the string.
  return at + 1 < end && encodings::detail::IsHighSurrogate(text[at]) &&
                 encodings::detail::IsLowSurrogate(text[at + 1])
             ? 2
             : 1;
}

struct Target {
  CFStringEncoding encoding;
  UInt8 lossByte;  // 0: an unmappable character ends the conversion
  bool external;   // UTF-16 starts with a byte-order mark
};

// The characters field counts UTF-16 units taken from the text, so a surrogate pair adds 2. A
// byte-order mark adds to bytes only.
struct Conversion {
  CFIndex characters = 0;
  std::string bytes;
};

// The range's characters in the target encoding, as many as fit in room bytes (any number
// without a room).
Conversion Convert(const std::vector<UniChar>& text, CFRange range, const Target& target,
                   std::optional<CFIndex> room) {
  const auto fits = [room](std::size_t size) {
    // The comparison is signed, so a negative room fits nothing, not even zero bytes.
    return !room || static_cast<CFIndex>(size) <= *room;
  };
  Conversion conversion;
  if (target.external && target.encoding == kCFStringEncodingUnicode) {
    // The mark is copied from memory as it stands, so it goes out in the machine's own byte order.
    const char16_t mark = 0xFEFF;
    if (!fits(sizeof mark)) return conversion;
    conversion.bytes.assign(reinterpret_cast<const char*>(&mark), sizeof mark);
  }
  // Relies on the caller having checked the range; a negative location would turn into a huge
  // index here.
  const auto end = static_cast<std::size_t>(range.location + range.length);
  for (auto at = static_cast<std::size_t>(range.location); at < end;) {
    const std::size_t length = CharacterLength(text, at, end);
    const std::u16string character(text.begin() + at, text.begin() + at + length);
    const encodings::Encoded encoded = encodings::Encode(
        character, static_cast<int32_t>(target.encoding), static_cast<char>(target.lossByte));
    // With a nonzero loss byte, Encode has been given the substitute and the conversion goes on.
    if (encoded.unmappable != 0 && target.lossByte == 0) break;
    // Stops instead of skipping, so the output always matches an unbroken start of the range. With
    // room for 5 bytes and two characters of 3 bytes each, the first fits and 3 + 3 = 6 does not:
    // the result is 3 bytes, and the caller can resume after that character.
    if (!fits(conversion.bytes.size() + encoded.bytes.size())) break;
    conversion.bytes += encoded.bytes;
    conversion.characters += static_cast<CFIndex>(length);
    at += length;
  }
  return conversion;
}

}  // namespace

CFComparisonResult CFStringCompare(CFStringRef theString1, CFStringRef theString2,
                                   CFStringCompareFlags compareOptions) {
  constexpr const char* kApi = "CFStringCompare";
  const OpaqueCFString::Payload* first = cf::VerifyString(theString1, kApi);
  const OpaqueCFString::Payload* second = cf::VerifyString(theString2, kApi);
  // A bad reference compares as equal, so equality alone does not prove that both strings were
  // live.
  if (first == nullptr || second == nullptr) return kCFCompareEqualTo;
  const bool fold = (compareOptions & kCFCompareCaseInsensitive) != 0;
  const auto unit = [fold](UniChar u) { return fold ? Folded(u) : u; };
  // Order goes by UTF-16 unit, not by code point: a surrogate pair, starting at 0xD800 or above,
  // sorts before U+FF01. Flags other than case folding have no effect.
  const auto less = [&](UniChar a, UniChar b) { return unit(a) < unit(b); };
  if (std::lexicographical_compare(first->text.begin(), first->text.end(), second->text.begin(),
                                   second->text.end(), less)) {
    return kCFCompareLessThan;
  }
  // The same test with the sides swapped; if neither string is less, they are equal. A string that
  // is a prefix of the other is the lesser, so "ab" comes before "abc".
  if (std::lexicographical_compare(second->text.begin(), second->text.end(), first->text.begin(),
                                   first->text.end(), less)) {
    return kCFCompareGreaterThan;
  }
  return kCFCompareEqualTo;
}

CFIndex CFStringGetBytes(CFStringRef theString, CFRange range, CFStringEncoding encoding,
                         UInt8 lossByte, Boolean isExternalRepresentation, UInt8* buffer,
                         CFIndex maxBufLen, CFIndex* usedBufLen) {
  constexpr const char* kApi = "CFStringGetBytes";
  const OpaqueCFString::Payload* string = cf::VerifyString(theString, kApi);
  // Stays empty if the string, range or encoding is refused, so the code below still reports zero
  // bytes used and returns 0.
  Conversion conversion;
  if (string != nullptr && cf::CheckRange(theString, *string, range, kApi) &&
      CFStringIsEncodingAvailable(encoding)) {
    // Without a buffer there is no limit and maxBufLen is ignored, which lets a caller measure
    // first and then allocate.
    const std::optional<CFIndex> room =
        buffer == nullptr ? std::nullopt : std::optional<CFIndex>(maxBufLen);
    conversion =
        Convert(string->text, range, {encoding, lossByte, isExternalRepresentation != 0}, room);
  }
  // Convert has already kept the bytes within maxBufLen. No terminating zero is added.
  if (buffer != nullptr) std::memcpy(buffer, conversion.bytes.data(), conversion.bytes.size());
  if (usedBufLen != nullptr) *usedBufLen = static_cast<CFIndex>(conversion.bytes.size());
  // Fewer than range.length means that the conversion stopped early, at a full buffer or an
  // unmappable character.
  return conversion.characters;
}
