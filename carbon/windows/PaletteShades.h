#pragma once

#include <cstdint>

#include <mac/QuickDraw.h>

// The ten shades of palette frames, each a blend of two base colours; any other shade number is
// black. The setters work on the current port.

inline constexpr RGBColor kPaletteFrameGray{0x7F7F, 0x7F7F, 0x7F7F};
inline constexpr RGBColor kPaletteBlack{0x0000, 0x0000, 0x0000};
inline constexpr RGBColor kPaletteWhite{0xFFFF, 0xFFFF, 0xFFFF};

// The shade's colour.
RGBColor PaletteShade(int32_t shade);
void SetShadeForeColor(int32_t shade);
void SetShadeBackColor(int32_t shade);
void SetShadeColors(int32_t foreShade, int32_t backShade);
void SetPaletteForeColor(const RGBColor& color);
// A line in the current pen from one point to the other, both included.
void DrawPaletteLine(int32_t h1, int32_t v1, int32_t h2, int32_t v2);
