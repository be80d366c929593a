/*
 * Measures, copies, appends and compares UTF-16 strings unit by unit, turning a null source into
 * an empty string before the loops so that they need no null test.
 */
#include "frame/UniStr.h"

namespace {

const char16_t* OrEmpty(const char16_t* text) {
  return text != nullptr ? text : u"";
}

}  // namespace

std::size_t UniStrLen(const char16_t* text) {
  text = OrEmpty(text);
  std::size_t length = 0;
  while (text[length] != 0)
    ++length;
  return length;
}

char16_t* UniStrCpy(char16_t* dest, const char16_t* src) {
  if (dest == nullptr) return dest;
  src = OrEmpty(src);
  std::size_t i = 0;
  // The index moves in the test, after the copy, so the terminator is written before the loop
  // ends.
  do {
    dest[i] = src[i];
  } while (src[i++] != 0);
  return dest;
}

char16_t* UniStrNCpy(char16_t* dest, const char16_t* src, int32_t n) {
  if (dest == nullptr) return dest;
  src = OrEmpty(src);
  int32_t i = 0;
  for (; i < n && src[i] != 0; ++i)
    dest[i] = src[i];
  // With n = 5 and the source "ab", units 2 to 4 become zero.
  for (; i < n; ++i)
    dest[i] = 0;
  return dest;
}

char16_t* UniStrNCat(char16_t* dest, const char16_t* src, int32_t n) {
  if (dest == nullptr) return dest;
  src = OrEmpty(src);
  char16_t* end = dest + UniStrLen(dest);
  int32_t i = 0;
  for (; i < n && src[i] != 0; ++i)
    end[i] = src[i];
  // This may be unit n after the old end, so dest needs room for its old length plus n + 1 units.
  end[i] = 0;
  return dest;
}

int32_t UniStrCmp(const char16_t* a, const char16_t* b) {
  a = OrEmpty(a);
  b = OrEmpty(b);
  while (*a != 0 && *a == *b) {
    ++a;
    ++b;
  }
  return static_cast<int32_t>(*a) - static_cast<int32_t>(*b);
}
