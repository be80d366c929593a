#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace RYX {

// The toolkit's text: one 32-bit character per UTF-16 unit read, so surrogates stay as they came.
using WideString = std::u32string;

// The value for no text, shared by everything that answers one.
const WideString& EmptyWideString() noexcept;

// Replaces wide with the units of the zero-terminated text (without its terminator), one wide
// character per unit. A null text gives the empty string.
void UniCharsToWideString(WideString& wide, const char16_t* text);

// Copies the text (a null one as empty) and its terminator into buffer. Characters above U+FFFF
// become surrogate pairs, lone surrogates stay one unit, values above U+10FFFF become U+FFFD.
// A capacity of 1 or more always leaves the buffer terminated; true when everything fitted, false
// when the text was cut. A null buffer or a capacity below 1 writes nothing and answers false.
bool WideToUniCharBuffer(const WideString* text, int32_t capacity, char16_t* buffer) noexcept;

// Replaces utf16 with the bytes of the application's text encoding decoded; bytes that do not
// decode become '?'. Throws std::runtime_error "Application encoding is not available" when Core
// Foundation lacks that encoding.
void ApplicationTextToUTF16(const char* text, std::size_t length, std::u16string& utf16);

}  // namespace RYX
