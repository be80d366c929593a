// The model's own 5x7 bitmaps of the printable ASCII characters.
#pragma once

#include <array>
#include <cstdint>

#include "mac/MacTypes.h"

namespace font {

inline constexpr int kBitmapWidth = 5;
inline constexpr int kBitmapHeight = 7;

// Rows top to bottom; bit 4 is the leftmost column.
using Bitmap = std::array<uint8_t, kBitmapHeight>;

// The bitmap of a character from ' ' to '~'; null for every other character, which draws as a box.
const Bitmap* BitmapOf(UInt16 code);

}  // namespace font
