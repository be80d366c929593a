#pragma once

#include <array>

namespace encodings::detail {

// The characters of MacRoman bytes 0x80-0xFF; the low half is ASCII.
extern const std::array<char16_t, 128> kMacRomanHighHalf;

}  // namespace encodings::detail
