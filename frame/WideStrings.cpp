#include "frame/WideStrings.h"

namespace ZEKSpace {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The UTF-16 units of one character; returns how many (1 or 2). A surrogate stays one unit, so
// text read unit by unit (a pair as two characters) is written back as it was.
int EncodeUTF16(char32_t c, char16_t (&units)[2]) {
  if (c > 0x10FFFF) c = kReplacement;
  if (c < 0x10000) {
    units[0] = static_cast<char16_t>(c);
    return 1;
  }
  c -= 0x10000;
  units[0] = static_cast<char16_t>(0xD800 + (c >> 10));
  units[1] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  return 2;
}

}  // namespace

bool CopyWideToUTF16Buffer(std::u32string_view wide, char16_t* buffer, uint32_t capacity) noexcept {
  if (buffer == nullptr || capacity == 0) return false;
  uint32_t used = 0;
  bool fitted = true;
  for (char32_t c : wide) {
    char16_t units[2];
    int count = EncodeUTF16(c, units);
    // A pair is never split: it goes in whole or the copy stops before it.
    if (capacity - 1 - used < static_cast<uint32_t>(count)) {
      fitted = false;
      break;
    }
    for (int i = 0; i < count; ++i)
      buffer[used++] = units[i];
  }
  buffer[used] = 0;
  return fitted;
}

void CopyWideToUniString(std::u32string_view wide, std::u16string& text) {
  text.clear();
  text.reserve(wide.size());
  for (char32_t c : wide) {
    char16_t units[2];
    text.append(units, EncodeUTF16(c, units));
  }
}

}  // namespace ZEKSpace
