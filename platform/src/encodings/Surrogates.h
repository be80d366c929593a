/*
 * Tells high from low surrogates, which pair up for characters above U+FFFF.
 */
#pragma once

namespace encodings::detail {

inline bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
inline bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace encodings::detail
