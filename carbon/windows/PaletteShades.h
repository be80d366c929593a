#pragma once

#include <cstdint>

#include <mac/QuickDraw.h>

// The ten shades of palette frames, each a blend of two base colours; any other shade number is
// black. The setters work on the current port.

inline constexpr RGBColor kPaletteFrameGray{0x7F7F, 0x7F7F, 0x7F7F};

// The shade's colour.
RGBColor PaletteShade(int32_t shade);
void SetShadeForeColor(int32_t shade);
void SetShadeBackColor(int32_t shade);
void SetShadeColors(int32_t foreShade, int32_t backShade);
