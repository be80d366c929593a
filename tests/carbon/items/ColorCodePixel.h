// The pixel a colour code paints in a window port, as the stand-in reads it back (0xAARRGGBB).
#pragma once

#include <cstdint>

#include <mac/QuickDraw.h>

#include "carbon/drawing/MacColors.h"

inline uint32_t ColorCodePixel(uint32_t code) {
  RGBColor rgb{};
  GetZEKColorRGB(rgb, code);
  return 0xFF000000u | (uint32_t{rgb.red} >> 8 << 16) | (uint32_t{rgb.green} >> 8 << 8) |
         (uint32_t{rgb.blue} >> 8);
}
