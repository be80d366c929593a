// Drawing text of the font model into a port: ASCII from the 5x7 bitmaps scaled to the glyph's
// cell, every other character as a hollow box, nothing anti-aliased. QuickDraw's text calls and
// the theme's text share it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "font/FontModel.h"
#include "qd/Port.h"

namespace font {

// The port's text font, size and face.
FontSpec FontOfPort(const qd::PortState& port);

// How glyph pixels are written: a colour in a transfer mode. srcCopy also fills each glyph's cell
// (advance by ascent + descent) with the port's back colour first.
struct TextInk {
  RGBColor color;
  SInt16 mode;
};

// Draws the glyphs with the baseline at pen.v from pen.h on, clipped like every drawing; answers
// the advance drawn. 8-bit text is read in the font's script.
int64_t DrawGlyphs(OpaqueGrafPtr& port, std::string_view bytes, const FontSpec& font, Point pen,
                   const TextInk& ink);
int64_t DrawGlyphs(OpaqueGrafPtr& port, std::span<const UniChar> text, const FontSpec& font,
                   Point pen, const TextInk& ink);

}  // namespace font
