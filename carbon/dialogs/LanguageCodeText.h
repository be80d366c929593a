#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The language code a language list entry's text carries: the bytes after its first "(" up to
// the ")" that follows, both found as single bytes, never inside a double-byte character of the
// script. Nothing when the text has no "(" or no ")" after it; "()" is the empty code.
std::optional<std::string_view> FindLanguageCode(const char* text, int16_t script);

// The code buffer of the change-language dialog: at most kLanguageCodeLength bytes and a
// terminator.
inline constexpr std::size_t kLanguageCodeLength = 32;
using LanguageCodeBuffer = char[kLanguageCodeLength + 1];

// Copies the code into the buffer, cut to kLanguageCodeLength bytes, and terminates it.
void CopyLanguageCode(std::string_view code, LanguageCodeBuffer& buffer);
