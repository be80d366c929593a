/*
 * Converts text between the suites' UTF-16 arguments and toolkit wide strings; TextOutLength
 * answers the capacity TextOut needs.
 */
#include "toolkit/suites/kxryx_Text.h"

#include <algorithm>
#include <limits>

#include "frame/WideStrings.h"
#include "toolkit/suites/kxryx_SuiteEntry.h"

namespace KXRYX {

RYX::WideString TextIn(const char16_t* text) {
  RYX::WideString wide;
  RYX::UniCharsToWideString(wide, &Require(text));
  return wide;
}

void TextOut(const RYX::WideString& text, uint32_t capacity, char16_t* buffer) {
  Require(buffer);
  if (!ZEKSpace::CopyWideToUTF16Buffer(text, buffer, capacity)) Refuse(kErrBufferTooSmall);
}

uint32_t TextOutLength(const RYX::WideString& text) noexcept {
  // Characters above U+FFFF go out as surrogate pairs; everything else as one unit.
  std::size_t units = text.size() + 1;
  for (char32_t c : text) {
    if (c > 0xFFFF && c <= 0x10FFFF) ++units;
  }
  // 'A' plus one character above U+FFFF gives 2 + 1 + 1 = 4 units. A count too large for 32 bits
  // is held at the maximum instead of wrapping to a small one.
  return static_cast<uint32_t>(std::min<std::size_t>(units, std::numeric_limits<uint32_t>::max()));
}

}  // namespace KXRYX
