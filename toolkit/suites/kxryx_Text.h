#pragma once

#include <cstdint>

#include "toolkit/core/ryx_WideString.h"

namespace KXRYX {

// A required UTF-16 text argument as a toolkit wide string: 'PARM' for null.
RYX::WideString TextIn(const char16_t* text);

// Copies text and its terminator into the caller's buffer of capacity units: 'PARM' for a null
// buffer, 'str<' when it does not fit (the buffer then holds a terminated prefix, nothing for
// capacity 0).
void TextOut(const RYX::WideString& text, uint32_t capacity, char16_t* buffer);

// The units TextOut needs, terminator included.
uint32_t TextOutLength(const RYX::WideString& text) noexcept;

}  // namespace KXRYX
