#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ZEKSpace {

// Copies a wide (32-bit) string into a UTF-16 buffer of capacity units, always terminated when
// the capacity allows one unit; characters above U+FFFF become surrogate pairs, surrogates stay
// one unit each and values above U+10FFFF become U+FFFD. True when everything fitted; false when it
// was cut, or the buffer is null or the capacity 0.
bool CopyWideToUTF16Buffer(std::u32string_view wide, char16_t* buffer, uint32_t capacity) noexcept;

// Replaces text with the UTF-16 form of wide.
void CopyWideToUniString(std::u32string_view wide, std::u16string& text);

}  // namespace ZEKSpace
