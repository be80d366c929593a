// Test observers of Core Graphics.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mac/CoreGraphics.h"

namespace sim {

// The image's pixel at (x, y), counted from the top left, as 0xAARRGGBB; 0 outside it or for a
// bad image.
uint32_t ImagePixel(CGImageRef image, std::size_t x, std::size_t y);
// The image's retain count; 0 for a bad image.
int ImageRetainCount(CGImageRef image);

}  // namespace sim
