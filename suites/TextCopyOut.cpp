/*
 * Chooses the copying path by the host's Unicode suite: ZEKString's converting getters with it,
 * its plain copies without.
 */
#include "suites/TextCopyOut.h"

#include <algorithm>

namespace ZEKSpace {

void CopyTextOut(const ZEKString& text, char* buffer, int32_t length) {
  if (ZEKString::HasUnicodeSuite()) {
    text.GetCString(buffer, length);
  } else {
    text.CopyNarrow(buffer, length);
  }
}

void CopyTextOut(const ZEKString& text, char16_t* buffer, int32_t length) {
  if (ZEKString::HasUnicodeSuite()) {
    text.GetUnicode(buffer, length);
  } else {
    text.CopyUnicode(buffer, length);
  }
}

int32_t TextLengthOf(const ZEKString& text) {
  // Capped before the cast: a length of 3,000,000,000 answers 2,147,483,647, not a negative
  // number.
  return static_cast<int32_t>(std::min<std::size_t>(text.Length(), INT32_MAX));
}

}  // namespace ZEKSpace
