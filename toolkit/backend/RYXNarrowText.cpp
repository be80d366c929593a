/*
 * Converts between 8-bit strings, the toolkit's wide strings and UTF-16 buffers. The 8-bit
 * conversions ask on each call whether the host has its Unicode suite, and go through UTF-16 and
 * the host if so, or through Core Foundation and MacRoman if not.
 */
#include "toolkit/backend/RYXNarrowText.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <mac/CoreFoundation.h>

#include "frame/WideStrings.h"
#include "frame/ZEKString.h"
#include "toolkit/core/ryx_CFStringHolder.h"

namespace ZEKSpace {
namespace {

constexpr UInt8 kLossByte = '?';

RYX::WideString FromUTF16(const char16_t* units) {
  RYX::WideString wide;
  RYX::UniCharsToWideString(wide, units);
  return wide;
}

// The host converts from the system script; a script of double-byte characters gives at most
// one unit per byte.
RYX::WideString HostWidened(const char* text, std::size_t length) {
  // One unit per byte plus a terminator, so 5 bytes of text get 6 units. The zero fill matters
  // because FromUTF16 is given no length.
  std::vector<char16_t> units(length + 1, u'\0');
  ZEKString(text, ZEKString::DefaultScript())
      .GetUnicode(units.data(),
                  static_cast<int32_t>(std::min<std::size_t>(units.size(), INT32_MAX)));
  return FromUTF16(units.data());
}

RYX::WideString RomanWidened(const char* text, std::size_t length) {
  RYX::CFStringHolder string;
  string.Adopt(CFStringCreateWithBytes(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(text),
                                       static_cast<CFIndex>(length), kCFStringEncodingMacRoman,
                                       false));
  RYX::WideString wide;
  string.ToWideString(wide);
  return wide;
}

std::string RomanNarrowed(const RYX::WideString& text) {
  const RYX::CFStringHolder string(text);
  const CFRange all{0, CFStringGetLength(string.Get())};
  CFIndex size = 0;
  // The first call has no buffer and only measures. The loss byte is needed in both calls, since
  // without it the conversion would stop at the first character that MacRoman lacks.
  CFStringGetBytes(string.Get(), all, kCFStringEncodingMacRoman, kLossByte, false, nullptr, 0,
                   &size);
  std::string narrow(static_cast<std::size_t>(size), '\0');
  CFStringGetBytes(string.Get(), all, kCFStringEncodingMacRoman, kLossByte, false,
                   reinterpret_cast<UInt8*>(narrow.data()), size, &size);
  // Cuts the string to the bytes that the second call reports as written.
  narrow.resize(static_cast<std::size_t>(size));
  return narrow;
}

}  // namespace

RYX::WideString NarrowToWide(const char* text) {
  if (text == nullptr || *text == '\0') return {};
  const std::size_t length = std::strlen(text);
  return ZEKString::HasUnicodeSuite() ? HostWidened(text, length) : RomanWidened(text, length);
}

void CopyWideToNarrow(const RYX::WideString& text, char* buffer, int32_t length) {
  if (buffer == nullptr || length < 1) return;
  if (ZEKString::HasUnicodeSuite()) {
    std::u16string units;
    CopyWideToUniString(text, units);
    ZEKString(units.c_str()).GetCString(buffer, length);
    return;
  }
  const std::string narrow = RomanNarrowed(text);
  // One byte is held back for the terminator: with a length of 5, a text of 8 bytes gives 4 bytes
  // and a zero in buffer[4].
  const std::size_t count =
      std::min<std::size_t>(narrow.size(), static_cast<std::size_t>(length) - 1);
  std::memcpy(buffer, narrow.data(), count);
  buffer[count] = '\0';
}

void CopyWideToUTF16(const RYX::WideString& text, char16_t* buffer, int32_t length) noexcept {
  // The test must come before the cast, which would turn a length of -1 into 4294967295 units.
  if (length < 1) return;
  CopyWideToUTF16Buffer(text, buffer, static_cast<uint32_t>(length));
}

}  // namespace ZEKSpace
