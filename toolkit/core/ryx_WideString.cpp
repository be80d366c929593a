/*
 * Converts text between the toolkit's 32-bit strings, zero-terminated UTF-16 and bytes in the
 * application's encoding. Bytes go through Core Foundation, first as one whole; when that fails,
 * they are decoded piece by piece, so that a bad byte costs only itself.
 */
#include "toolkit/core/ryx_WideString.h"

#include <cstring>
#include <stdexcept>
#include <vector>

#include <mac/CoreFoundation.h>
#include <mac/Script.h>

#include "frame/WideStrings.h"
#include "toolkit/core/ryx_CFStringHolder.h"

namespace RYX {
namespace {

constexpr UInt8 kLossByte = '?';
// The longest byte sequence of one character in any encoding the platform knows.
constexpr std::size_t kLongestCharacter = 4;

// A new string of the bytes in the encoding, or null when they do not decode.
CFStringRef Decode(const char* bytes, std::size_t count, CFStringEncoding encoding) {
  // The last argument says that the bytes carry no byte order mark. The caller owns the returned
  // string.
  return CFStringCreateWithBytes(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(bytes),
                                 static_cast<CFIndex>(count), encoding, false);
}

void AppendUTF16(CFStringRef string, std::u16string& utf16) {
  const CFRange all = CFRangeMake(0, CFStringGetLength(string));
  CFIndex size = 0;
  // This call has no buffer and only measures; the second one fills the bytes. The units come in
  // the machine's own byte order, so they can be copied straight into char16_t.
  CFStringGetBytes(string, all, kCFStringEncodingUnicode, kLossByte, false, nullptr, 0, &size);
  std::vector<UInt8> bytes(static_cast<std::size_t>(size));
  CFStringGetBytes(string, all, kCFStringEncodingUnicode, kLossByte, false, bytes.data(), size,
                   &size);
  const std::size_t start = utf16.size();
  const std::size_t units = static_cast<std::size_t>(size) / sizeof(char16_t);
  utf16.resize(start + units);
  std::memcpy(utf16.data() + start, bytes.data(), units * sizeof(char16_t));
}

// Appends what decodes character by character; a byte that starts no character becomes '?'.
void AppendDecodable(const char* text, std::size_t length, CFStringEncoding encoding,
                     std::u16string& utf16) {
  // Tries the shortest piece first. In UTF-8 the bytes C3 A9 fail at count 1 and decode at count
  // 2, so at moves on by 2. For 41 FF 42 the result is "A?B".
  for (std::size_t at = 0; at < length;) {
    std::size_t taken = 0;
    for (std::size_t count = 1; taken == 0 && count <= kLongestCharacter && at + count <= length;
         ++count) {
      const CFStringRef piece = Decode(text + at, count, encoding);
      if (piece == nullptr) continue;
      CFStringHolder holder;
      holder.Adopt(piece);
      AppendUTF16(piece, utf16);
      taken = count;
    }
    // Only one byte is given up, so the next one is tried as the start of a character.
    if (taken == 0) {
      utf16.push_back(u'?');
      taken = 1;
    }
    at += taken;
  }
}

}  // namespace

const WideString& EmptyWideString() noexcept {
  static const WideString empty;
  return empty;
}

void UniCharsToWideString(WideString& wide, const char16_t* text) {
  wide.clear();
  if (text == nullptr) return;
  for (; *text != 0; ++text)
    wide.push_back(*text);
}

bool WideToUniCharBuffer(const WideString* text, int32_t capacity, char16_t* buffer) noexcept {
  // Must come before the cast below, which would turn a negative capacity into a huge one.
  if (capacity <= 0) return false;
  const std::u32string_view wide = text != nullptr ? std::u32string_view(*text) : U"";
  return ZEKSpace::CopyWideToUTF16Buffer(wide, buffer, static_cast<uint32_t>(capacity));
}

void ApplicationTextToUTF16(const char* text, std::size_t length, std::u16string& utf16) {
  // Cleared before the encoding check, so a throw leaves no old text behind.
  utf16.clear();
  if (text == nullptr || length == 0) return;
  const CFStringEncoding encoding = GetApplicationTextEncoding();
  if (!CFStringIsEncodingAvailable(encoding)) {
    throw std::runtime_error("Application encoding is not available");
  }
  if (const CFStringRef whole = Decode(text, length, encoding)) {
    CFStringHolder holder;
    holder.Adopt(whole);
    AppendUTF16(whole, utf16);
    return;
  }
  AppendDecodable(text, length, encoding, utf16);
}

}  // namespace RYX
