/*
 * Fills caller-sized char buffers from a ZEKString or a C string, leaving the buffer untouched
 * when it is null or its size is below 1.
 */
#include "frame/CStrings.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "frame/ZEKString.h"

void GetCStringOrEmpty(const ZEKString& text, char* buffer, int32_t size) {
  if (buffer == nullptr || size <= 0) return;
  if (text.IsNarrow() || ZEKString::HasUnicodeSuite()) {
    text.GetCString(buffer, size);
  } else {
    // Without the Unicode suite, text that is not narrow yields an empty string, not stale bytes.
    buffer[0] = '\0';
  }
}

char* CopyCStringBounded(char* dest, const char* src, int32_t size, int32_t count) {
  if (dest == nullptr || src == nullptr || size <= 0) return dest;
  const auto room = static_cast<std::size_t>(size - 1);
  // A negative count leaves only the buffer as limit: size 8 copies at most 7 bytes, or 3 with
  // count 3.
  const std::size_t limit = count < 0 ? room : std::min(room, static_cast<std::size_t>(count));
  const std::size_t length = strnlen(src, limit);
  // Unlike memcpy, memmove allows src to overlap dest.
  std::memmove(dest, src, length);
  dest[length] = '\0';
  return dest;
}
