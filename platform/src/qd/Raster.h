// Drawing primitives shared by QuickDraw's calls, the font model's text, the theme's shapes and the
// window manager's frames and exposure. Shapes are in port-local coordinates and clipped to
// DrawingClip unless the name says otherwise; drawing writes alpha 0xFF.
#pragma once

#include <cstdint>
#include <functional>

#include "mac/QuickDraw.h"
#include "qd/Port.h"

namespace qd {

inline uint32_t ArgbOf(const RGBColor& c) {
  return 0xFF000000u | uint32_t(c.red >> 8) << 16 | uint32_t(c.green >> 8) << 8 | (c.blue >> 8);
}

// clip ∩ visible region ∩ bounds, local.
MacRegion DrawingClip(const OpaqueGrafPtr& port);

enum class Fill { kPaint, kErase, kInvert };
// Paint: the pen's pattern in the pen's mode; Erase: the back pattern in patCopy; Invert: the
// RGB bits flipped.
void FillShape(OpaqueGrafPtr& port, const MacRegion& shape, Fill how);
// A solid colour in a transfer mode (srcCopy, srcOr, srcXor, srcBic, the pattern modes, transparent
// and grayishTextOr): text glyphs and theme shapes.
void PaintLocalRect(OpaqueGrafPtr& port, const Rect& r, const RGBColor& color, SInt16 mode);
// A one-pixel outline inside r, in a solid colour.
void FrameLocalRect(OpaqueGrafPtr& port, const Rect& r, const RGBColor& color);
// Pixel by pixel, for images and icons: each local pixel of box that DrawingClip lets through
// becomes paint(x, y, its ARGB now).
void PaintPixels(OpaqueGrafPtr& port, const Rect& box,
                 const std::function<uint32_t(int x, int y, uint32_t old)>& paint);
// Clipped only to the visible region and the bounds: exposure, window frames.
void FillRegionUnclipped(OpaqueGrafPtr& port, const MacRegion& shape, const RGBColor& color);

// While a region or polygon is open, the current port's lines and frames are recorded here
// instead of drawn. MoveTo starts a new outline of a region.
bool IsRecording();
void RecordMove(Point to);
void RecordLine(Point from, Point to);
void RecordFrame(const Rect& r);

}  // namespace qd
