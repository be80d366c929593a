/*
 * Blends pairs of base colours by a weight in fifteenths, one channel at a time, and hands the
 * result to QuickDraw as the current port's foreground or background colour. The setters all
 * resolve a shade number through the same table lookup, so changing a table row changes every
 * caller. Line drawing clamps its coordinates to the 16-bit range QuickDraw takes.
 */
#include "carbon/windows/PaletteShades.h"

#include <array>
#include <cstddef>

#include "frame/Geometry.h"

namespace {

constexpr RGBColor kWhite = kPaletteWhite;
constexpr RGBColor kBlack = kPaletteBlack;
constexpr RGBColor kLightBlue{0xCCCC, 0xCCCC, 0xFFFF};
constexpr RGBColor kDarkBlue{0x3333, 0x3333, 0x6666};

struct Blend {
  RGBColor from;
  RGBColor to;
  int32_t weight;  // in fifteenths of the way from `from` to `to`
};

// The row's position is the shade number, so rows must not be reordered. Weight 0 yields the first
// colour exactly and 15 the second.
constexpr std::array<Blend, 10> kShades{{
    {kWhite, kBlack, 4},
    {kWhite, kBlack, 5},
    {kWhite, kBlack, 7},
    {kWhite, kBlack, 8},
    {kWhite, kBlack, 10},
    {kWhite, kBlack, 1},
    {kLightBlue, kBlack, 0},
    {kLightBlue, kDarkBlue, 4},
    {kWhite, kDarkBlue, 15},
    {kWhite, kBlack, 5},
}};

// The difference is taken in signed 32 bits because it is negative when darkening: 0xFFFF to 0 at
// weight 4 gives 65535 - 17476 = 48059 (0xBBBB).
constexpr unsigned short Mix(unsigned short a, unsigned short b, int32_t weight) {
  return static_cast<unsigned short>(a + (static_cast<int32_t>(b) - a) * weight / 15);
}

}  // namespace

RGBColor PaletteShade(int32_t shade) {
  if (shade < 0 || shade >= static_cast<int32_t>(kShades.size())) return kBlack;
  const Blend& blend = kShades[static_cast<std::size_t>(shade)];
  return {Mix(blend.from.red, blend.to.red, blend.weight),
          Mix(blend.from.green, blend.to.green, blend.weight),
          Mix(blend.from.blue, blend.to.blue, blend.weight)};
}

void SetShadeForeColor(int32_t shade) {
  const RGBColor color = PaletteShade(shade);
  RGBForeColor(&color);
}

void SetShadeBackColor(int32_t shade) {
  const RGBColor color = PaletteShade(shade);
  RGBBackColor(&color);
}

void SetShadeColors(int32_t foreShade, int32_t backShade) {
  SetShadeForeColor(foreShade);
  SetShadeBackColor(backShade);
}

void SetPaletteForeColor(const RGBColor& color) {
  RGBForeColor(&color);
}

void DrawPaletteLine(int32_t h1, int32_t v1, int32_t h2, int32_t v2) {
  MoveTo(ZEKGeometry::ClampToShort(h1), ZEKGeometry::ClampToShort(v1));
  LineTo(ZEKGeometry::ClampToShort(h2), ZEKGeometry::ClampToShort(v2));
}
