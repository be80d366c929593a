#pragma once

#include <cstdint>

#include <mac/QuickDraw.h>

namespace ZEKSpace {

// Item colours: codes 0 to 19 name the system's colours, larger values are packed 0xRRGGBBxx.
// The toolkit keeps RGB, so a colour always reads back packed, with a low byte of 0xFF.
RGBColor ZEKItemColorToRGBColor(uint32_t colour);
uint32_t RGBColorToZEKItemColor(const RGBColor& colour) noexcept;

}  // namespace ZEKSpace
