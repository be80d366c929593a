// The raster core: rows of local pixels, clipped, mapped into the port's store and written with an
// ink; a port on the screen writes the same pixels into the windows beneath as well. Solid rows and
// boxes become single fills of the store (PixelStore::FillBox); patterned rows split into runs of
// equal bits.
#include "qd/Raster.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "qd/Ink.h"
#include "qd/Ports.h"
#include "qd/RectMath.h"
#include "qd/ScreenPorts.h"

namespace qd {

namespace {

// The 16-bit parts are added as int, so the sum cannot wrap: 0xFFFF and 0 give 0x7FFF.
RGBColor Halfway(const RGBColor& a, const RGBColor& b) {
  return {static_cast<UInt16>((a.red + b.red) / 2), static_cast<UInt16>((a.green + b.green) / 2),
          static_cast<UInt16>((a.blue + b.blue) / 2)};
}

// Where a port's local pixels are in its store.
struct Target {
  // Null for a port without a store, which the drawing functions test before they use the target.
  // dx and dy are added to a local point to get its store pixel.
  PixelStore* store;
  int dx;
  int dy;
};

Target TargetOf(OpaqueGrafPtr& port) {
  const Rect& bounds = port.state->bounds;
  // With bounds.left -20 and storeOffset.h 4, dx is 24, so local column -20 lands on store column
  // 4.
  return {PixelsOf(port), port.storeOffset.h - bounds.left, port.storeOffset.v - bounds.top};
}

// A window's structure store beneath a port on the screen, and the local part of it that shows.
struct ScreenTarget {
  Target target;
  MacRegion shows;
};

std::vector<ScreenTarget> ScreenTargetsOf(const OpaqueGrafPtr& port) {
  std::vector<ScreenTarget> targets;
  if (!port.onScreen) return targets;
  const Rect& bounds = port.state->bounds;
  // Added to a local point, these give its global point. The layers' regions are moved back by the
  // same amount to become local, while the targets go on from global to store by taking off the
  // layer's origin. With toGlobalH 100 and an origin at 80, dx is 20.
  const int toGlobalH = port.globalOrigin.h - bounds.left;
  const int toGlobalV = port.globalOrigin.v - bounds.top;
  for (ScreenLayer& layer : ScreenLayers()) {
    MacRegion shows = std::move(layer.shows);
    OffsetRegion(shows, -toGlobalH, -toGlobalV);
    targets.push_back(
        {{layer.store, toGlobalH - layer.origin.h, toGlobalV - layer.origin.v}, std::move(shows)});
  }
  return targets;
}

// The clipped local region drawn again in each window beneath a port on the screen; clipped is
// asked only for such a port.
template <class Clipped, class Draw>
void DrawOnScreen(const OpaqueGrafPtr& port, Clipped&& clipped, Draw&& draw) {
  if (!port.onScreen) return;
  // The area is worked out once and then cut to the part of each window that shows, so a window
  // gets just the pixels for which it is the one seen.
  const MacRegion area = clipped();
  for (const ScreenTarget& screen : ScreenTargetsOf(port)) {
    const MacRegion part = Intersect(area, screen.shows);
    if (!IsEmptyRegion(part)) draw(screen.target, part);
  }
}

// left, right and y are local. The store clips the run to its own size, but not to the port, so
// callers must have clipped it already. A flip ignores color.
void WriteRun(const Target& target, Action action, uint32_t color, int y, int left, int right) {
  switch (action) {
    case Action::kWrite:
      target.store->FillSpan(y + target.dy, left + target.dx, right + target.dx, color);
      return;
    case Action::kFlip:
      target.store->FlipSpan(y + target.dy, left + target.dx, right + target.dx);
      return;
    case Action::kSkip:
      return;
  }
}

// One clipped row: whole when the pattern row is solid, else in runs of equal bits.
void DrawRow(const Target& target, const Ink& ink, int y, int left, int right) {
  // The pattern is anchored at local (0, 0), not at the shape, so shapes drawn side by side join
  // without a seam and the windows beneath get the same phase. The mask also works for negative
  // rows: -1 & 7 is 7.
  const uint8_t bits = ink.bits.pat[y & 7];
  if (bits == 0xFF || bits == 0) {
    const bool set = bits != 0;
    WriteRun(target, set ? ink.onSet : ink.onClear, set ? ink.setColor : ink.clearColor, y, left,
             right);
    return;
  }
  // The highest bit is the leftmost pixel of each group of eight.
  const auto bitAt = [bits](int x) { return (bits & (0x80 >> (x & 7))) != 0; };
  for (int x = left; x < right;) {
    const bool set = bitAt(x);
    // The run grows until the bit changes or the row ends. Bits 0xF0 over [2, 14) give [2, 4) set,
    // [4, 8) clear, [8, 12) set and [12, 14) clear.
    int end = x + 1;
    while (end < right && bitAt(end) == set)
      ++end;
    WriteRun(target, set ? ink.onSet : ink.onClear, set ? ink.setColor : ink.clearColor, y, x, end);
    x = end;
  }
}

// Whether every row of the ink writes one colour: a box is then one fill of the store.
bool IsSolidWrite(const Ink& ink) {
  const uint8_t bits = ink.bits.pat[0];
  for (const uint8_t row : ink.bits.pat) {
    if (row != bits) return false;
  }
  // Flips and skips do not qualify, since FillBox can only store a colour; DrawBox takes those row
  // by row.
  return (bits == 0xFF && ink.onSet == Action::kWrite) ||
         (bits == 0 && ink.onClear == Action::kWrite);
}

void DrawBox(const Target& target, const Ink& ink, const Rect& box) {
  if (!IsSolidWrite(ink)) {
    for (int y = box.top; y < box.bottom; ++y)
      DrawRow(target, ink, y, box.left, box.right);
    return;
  }
  // IsSolidWrite has shown that all rows are equal and either 0xFF or 0, so the first one decides
  // the colour for the whole box.
  target.store->FillBox(box.left + target.dx, box.top + target.dy, box.right + target.dx,
                        box.bottom + target.dy,
                        ink.bits.pat[0] != 0 ? ink.setColor : ink.clearColor);
}

// The drawing clip when it is one rectangle (or empty), the common case, without building a region.
std::optional<Rect> RectangularClip(const OpaqueGrafPtr& port) {
  const PortState& state = *port.state;
  // A rectangular region equals its bounds, so plain rectangle sections give the exact clip.
  // Without a value the caller has to use DrawingClip instead.
  if (!IsRectangular(state.clip) || !IsRectangular(state.visible)) return std::nullopt;
  return SectionOf(SectionOf(state.clip.bounds, state.bounds), state.visible.bounds);
}

void DrawClippedRegion(const Target& target, const Ink& ink, const MacRegion& clipped) {
  // A flipping ink would invert a pixel twice if two rectangles covered it, so this relies on a
  // region's rectangles not overlapping.
  for (const Rect& r : clipped.rects)
    DrawBox(target, ink, r);
}

template <class Clipped>
void DrawInkOnScreen(const OpaqueGrafPtr& port, Clipped&& clipped, const Ink& ink) {
  DrawOnScreen(port, clipped, [&](const Target& beneath, const MacRegion& part) {
    DrawClippedRegion(beneath, ink, part);
  });
}

}  // namespace

MacRegion DrawingClip(const OpaqueGrafPtr& port) {
  if (const std::optional<Rect> box = RectangularClip(port)) return RegionOfRect(*box);
  const PortState& state = *port.state;
  // The clip is what clip, bounds and visible have in common, all three in local coordinates.
  return Intersect(IntersectRect(state.clip, state.bounds), state.visible);
}

// Colour patterns draw everywhere in their own colour; old-style ones choose by their bits.
Ink InkOf(const PixPat& pattern, SInt16 mode, const RGBColor& fore, const RGBColor& back) {
  const bool colored = pattern.patType != kOldStylePattern;
  const RGBColor& color = colored ? pattern.rgb : fore;
  Ink ink{};
  if (colored) {
    // All bits set make the pattern solid, so the mode below acts on each pixel with the pattern's
    // own colour.
    std::memset(ink.bits.pat, 0xFF, sizeof ink.bits.pat);
  } else {
    ink.bits = pattern.pat1Data;
  }
  // These two modes lie outside 0-15 and would be taken for a copy below. Returning here leaves
  // the clear bits at Ink's default action, so just the set bits are written.
  if (mode == transparent || mode == grayishTextOr) {
    ink.onSet = Action::kWrite;
    ink.setColor = ArgbOf(mode == transparent ? color : Halfway(color, back));
    return ink;
  }
  // The classic modes 0-15: the low two bits pick copy, or, xor or bic; bit 2 inverts the
  // pattern. Any other mode copies.
  const bool classic = mode >= 0 && mode < 16;
  // Mode 12 has bit 2 set and low bits 0: the pattern is inverted and then copied, so foreground
  // and background change places. Mode 10 has low bits 2 and flips without inverting the pattern.
  if (classic && (mode & 4) != 0) {
    for (UInt8& row : ink.bits.pat)
      row = static_cast<UInt8>(~row);
  }
  switch (classic ? mode & 3 : 0) {
    case 0:
      // Copy is the one mode that writes the clear bits too; the others set an action for the set
      // bits alone.
      ink = {ink.bits, Action::kWrite, ArgbOf(color), Action::kWrite, ArgbOf(back)};
      break;
    case 1:
      ink.onSet = Action::kWrite;
      ink.setColor = ArgbOf(color);
      break;
    case 2:
      ink.onSet = Action::kFlip;
      break;
    // Bic writes the background colour where the pattern has set bits.
    default:
      ink.onSet = Action::kWrite;
      ink.setColor = ArgbOf(back);
      break;
  }
  return ink;
}

Ink PenInk(const PortState& port) {
  return InkOf(port.penPattern, port.penMode, port.foreColor, port.backColor);
}

Ink BackInk(const PortState& port) {
  // The fixed patCopy keeps erasing independent of the pen mode, so both set and clear bits are
  // covered.
  return InkOf(port.backPattern, patCopy, port.foreColor, port.backColor);
}

Ink InvertInk() {
  Ink ink{};
  std::memset(ink.bits.pat, 0xFF, sizeof ink.bits.pat);
  ink.onSet = Action::kFlip;
  return ink;
}

void DrawRect(OpaqueGrafPtr& port, const Rect& r, const Ink& ink) {
  const Target target = TargetOf(port);
  if (target.store == nullptr) return;
  // With a rectangular clip the section is drawn straight away; the slower path builds a region
  // and draws it rectangle by rectangle.
  if (const std::optional<Rect> box = RectangularClip(port)) {
    DrawBox(target, ink, SectionOf(r, *box));
  } else {
    DrawClippedRegion(target, ink, IntersectRect(DrawingClip(port), r));
  }
  // The clipped region is built inside the lambda, so a port that is not on the screen does not
  // pay for it.
  DrawInkOnScreen(
      port, [&] { return IntersectRect(DrawingClip(port), r); }, ink);
}

void DrawRegion(OpaqueGrafPtr& port, const MacRegion& shape, const Ink& ink) {
  const Target target = TargetOf(port);
  if (target.store == nullptr) return;
  const std::optional<Rect> box = RectangularClip(port);
  // Both branches give the same area; a one-rectangle clip merely saves building and intersecting
  // a second region.
  const MacRegion clipped = box ? IntersectRect(shape, *box) : Intersect(shape, DrawingClip(port));
  DrawClippedRegion(target, ink, clipped);
  DrawInkOnScreen(
      port, [&] { return clipped; }, ink);
}

namespace {

void DrawSpansWithin(const Target& target, std::span<const Span> spans, const Ink& ink,
                     const MacRegion& clip) {
  for (const Span& span : spans) {
    for (const Rect& r : clip.rects) {
      // Each span is tested against each clip rectangle, so spans may come in any order and one
      // span may be cut into several runs. Bottom and right are exclusive.
      if (span.y < r.top || span.y >= r.bottom) continue;
      const int left = std::max<int>(span.left, r.left);
      const int right = std::min<int>(span.right, r.right);
      if (left < right) DrawRow(target, ink, span.y, left, right);
    }
  }
}

void PaintPixelsWithin(const Target& target, const MacRegion& clipped,
                       const std::function<uint32_t(int x, int y, uint32_t old)>& paint) {
  for (const Rect& r : clipped.rects) {
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        const int storeX = x + target.dx;
        const int storeY = y + target.dy;
        // paint gets local coordinates and the pixel's present ARGB value, and its result replaces
        // that pixel in the store.
        target.store->Set(storeX, storeY, paint(x, y, target.store->Get(storeX, storeY)));
      }
    }
  }
}

}  // namespace

void DrawSpans(OpaqueGrafPtr& port, std::span<const Span> spans, const Ink& ink) {
  const Target target = TargetOf(port);
  if (target.store == nullptr || spans.empty()) return;
  const std::optional<Rect> box = RectangularClip(port);
  const MacRegion clip = box ? RegionOfRect(*box) : DrawingClip(port);
  DrawSpansWithin(target, spans, ink, clip);
  DrawOnScreen(
      port, [&] { return clip; },
      [&](const Target& beneath, const MacRegion& part) {
        DrawSpansWithin(beneath, spans, ink, part);
      });
}

void FrameLocalRect(OpaqueGrafPtr& port, const Rect& r, const RGBColor& color) {
  // The sides leave out the top and bottom rows, so the corners are not painted twice. For a
  // rectangle 20 wide and 10 high at (0, 0) the edges are rows 0 and 9, and columns 0 and 19 over
  // rows 1 to 8. The casts are needed because the sums are int.
  const Rect edges[] = {
      {r.top, r.left, static_cast<SInt16>(r.top + 1), r.right},
      {static_cast<SInt16>(r.bottom - 1), r.left, r.bottom, r.right},
      {static_cast<SInt16>(r.top + 1), r.left, static_cast<SInt16>(r.bottom - 1),
       static_cast<SInt16>(r.left + 1)},
      {static_cast<SInt16>(r.top + 1), static_cast<SInt16>(r.right - 1),
       static_cast<SInt16>(r.bottom - 1), r.right},
  };
  for (const Rect& edge : edges)
    PaintLocalRect(port, edge, color, srcCopy);
}

void PaintPixels(OpaqueGrafPtr& port, const Rect& box,
                 const std::function<uint32_t(int x, int y, uint32_t old)>& paint) {
  const Target target = TargetOf(port);
  if (target.store == nullptr || IsEmptyRect(box)) return;
  const std::optional<Rect> clipBox = RectangularClip(port);
  const MacRegion clipped =
      clipBox ? RegionOfRect(SectionOf(box, *clipBox)) : IntersectRect(DrawingClip(port), box);
  PaintPixelsWithin(target, clipped, paint);
  // paint runs again for each window beneath, with that window's own old pixel, so it must not
  // count on one call per pixel.
  DrawOnScreen(
      port, [&] { return clipped; },
      [&](const Target& beneath, const MacRegion& part) {
        PaintPixelsWithin(beneath, part, paint);
      });
}

void FillShape(OpaqueGrafPtr& port, const MacRegion& shape, Fill how) {
  const PortState& state = *port.state;
  DrawRegion(port, shape,
             how == Fill::kPaint   ? PenInk(state)
             : how == Fill::kErase ? BackInk(state)
                                   : InvertInk());
}

void PaintLocalRect(OpaqueGrafPtr& port, const Rect& r, const RGBColor& color, SInt16 mode) {
  // The given colour takes the foreground's place for this call and the port's state is not
  // changed. The background still matters to modes that write or mix it, such as grayishTextOr.
  DrawRect(port, r, InkOf(SolidPenPixPat(), mode, color, port.state->backColor));
}

void FillRegionUnclipped(OpaqueGrafPtr& port, const MacRegion& shape, const RGBColor& color) {
  const Target target = TargetOf(port);
  if (target.store == nullptr) return;
  const PortState& state = *port.state;
  const Ink ink = InkOf(SolidPenPixPat(), patCopy, color, color);
  // The port's clip region is left out on purpose, as the name says, but bounds and visible region
  // still limit the drawing.
  const MacRegion clipped = Intersect(IntersectRect(shape, state.bounds), state.visible);
  DrawClippedRegion(target, ink, clipped);
  DrawInkOnScreen(
      port, [&] { return clipped; }, ink);
}

}  // namespace qd
