#pragma once

#include <cstdint>

#include <mac/QuickDraw.h>
#include <zek/zek_types.h>

// The RGB value of a colour code: 0 to 19 the system colours (some follow the appearance flag and
// the system version), a low byte of 255 a packed 0xRRGGBB. False, with out untouched, for any
// other code.
bool ZEKColorToRGB(uint32_t code, ZEKRGBColor& out);

// The colour code's RGB value for the platform; black for a code that is not a colour.
void GetZEKColorRGB(RGBColor& out, uint32_t code);
