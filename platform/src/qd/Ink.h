// How drawing writes pixels: a pattern's bits choose, pixel by pixel, between two actions, each
// writing a colour, flipping the RGB bits or leaving the pixel. The shape calls, the pen and the
// shared raster primitives all draw rows of local pixels with an ink.
#pragma once

#include <cstdint>
#include <span>

#include "mac/QuickDraw.h"
#include "qd/Port.h"

namespace qd {

enum class Action : uint8_t { kSkip, kWrite, kFlip };

struct Ink {
  Pattern bits;  // one row per byte, aligned to local coordinates; set bits take onSet
  Action onSet;
  uint32_t setColor;
  Action onClear;
  uint32_t clearColor;
};

// A row y of local pixels [left, right).
struct Span {
  int y;
  int left;
  int right;
};

// A pattern in a transfer mode between a fore and a back colour.
Ink InkOf(const PixPat& pattern, SInt16 mode, const RGBColor& fore, const RGBColor& back);
Ink PenInk(const PortState& port);
Ink BackInk(const PortState& port);
Ink InvertInk();

// Clipped to DrawingClip.
void DrawRect(OpaqueGrafPtr& port, const Rect& r, const Ink& ink);
void DrawRegion(OpaqueGrafPtr& port, const MacRegion& shape, const Ink& ink);
void DrawSpans(OpaqueGrafPtr& port, std::span<const Span> spans, const Ink& ink);

}  // namespace qd
