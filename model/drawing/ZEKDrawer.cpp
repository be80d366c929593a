/*
 * Builds the drawer's composite operations out of its virtual primitives: inverting and clearing
 * rectangles, icon calls that all end in DrawIconAt, origin arithmetic, bevelled frames and filled
 * arrows. A frame is DrawBevel run with one of four constant descriptions, an arrow is DrawArrow
 * run with a tip and a step, and both draw with DrawLine alone. Public methods that change colour
 * or mode hold a scoped saver, so the caller's state returns when they end. A change of origin or
 * bounds stores the new origin first, because ShiftManagerPort moves the graphics port by the new
 * origin minus the old one.
 */
#include "model/drawing/ZEKDrawer.h"

#include <algorithm>

#include "frame/Geometry.h"
#include "model/drawing/ZEKDrawerSavers.h"
#include "model/lists/ZEKIcon.h"
#include "model/lists/ZEKIconFactory.h"

using ZEKGeometry::MakePoint;
using ZEKGeometry::RectHeight;
using ZEKGeometry::RectWidth;

ZEKDrawer::ZEKDrawer(OpaqueGrafPtr* port, const ZEKRect& bounds, int32_t fontCode, bool forceRoman)
    : port_(port),
      origin_(ZEKGeometry::TopLeft(bounds)),
      boundsRect_(bounds),
      clipRect_(bounds),
      font_(fontCode),
      forceRoman_(forceRoman) {}

// Exclusive-or is its own inverse, so a second call with the same rectangle brings the old pixels
// back.
void ZEKDrawer::InvertRect(const ZEKRect& rect) {
  DrawerColorSaver color(*this);
  DrawerModeSaver mode(*this);
  SetColor(ZEKColors::kBlack);
  SetDrawMode(kDrawModeXor);
  FillRect(rect);
}

void ZEKDrawer::DrawIcon(ZEKIcon* icon, ZEKPoint point, ZEKIconState state) {
  DrawIconAt(icon, &point, nullptr, state);
}

void ZEKDrawer::DrawIconCentered(ZEKIcon* icon, const ZEKRect& rect, ZEKIconState state) {
  DrawIconAt(icon, nullptr, &rect, state);
}

void ZEKDrawer::DrawResourceIcon(KXPluginRef plugin, int32_t id, ZEKPoint point,
                                 ZEKIconState state) {
  DrawNamedResourceIcon(plugin, id, "", point, state);
}

void ZEKDrawer::DrawResourceIconCentered(KXPluginRef plugin, int32_t id, const ZEKRect& rect,
                                         ZEKIconState state) {
  DrawNamedResourceIconCentered(plugin, id, "", rect, state);
}

void ZEKDrawer::DrawNamedResourceIcon(KXPluginRef plugin, int32_t id, const char* name,
                                      ZEKPoint point, ZEKIconState state) {
  // The temporary that owns the icon lives to the end of this statement, so the raw pointer stays
  // valid throughout DrawIconAt.
  DrawIconAt(CreateMacIconFromPicture(plugin, id, name).get(), &point, nullptr, state);
}

void ZEKDrawer::DrawNamedResourceIconCentered(KXPluginRef plugin, int32_t id, const char* name,
                                              const ZEKRect& rect, ZEKIconState state) {
  DrawIconAt(CreateMacIconFromPicture(plugin, id, name).get(), nullptr, &rect, state);
}

void ZEKDrawer::ClearRect(const ZEKRect& rect) {
  DrawerColorSaver color(*this);
  SetColor(ZEKColors::kBackground);
  FillRect(rect);
}

// The offset replaces the earlier one and does not add to it: with bounds at (10, 20), an offset
// of (5, 3) makes the origin (15, 23) whatever it was before.
void ZEKDrawer::SetOrigin(ZEKPoint offset) {
  const ZEKPoint old = origin_;
  origin_ = MakePoint(int32_t{boundsRect_.left} + offset.h, int32_t{boundsRect_.top} + offset.v);
  ShiftManagerPort(old);
}

void ZEKDrawer::GetOrigin(ZEKPoint& out) const {
  out = MakePoint(int32_t{origin_.h} - boundsRect_.left, int32_t{origin_.v} - boundsRect_.top);
}

// The stored clip bounds are left as they are.
void ZEKDrawer::SetBoundsRect(const ZEKRect& bounds) {
  const ZEKPoint old = origin_;
  boundsRect_ = bounds;
  origin_ = ZEKGeometry::TopLeft(bounds);
  ShiftManagerPort(old);
}

// Bounds 100 wide and 50 high with an offset of (5, 3) give left -5, top -3, right 95 and bottom
// 47; adding the origin leads back to the port bounds.
ZEKRect ZEKDrawer::GetBoundsRect() const {
  ZEKPoint offset;
  GetOrigin(offset);
  const int32_t top = -int32_t{offset.v};
  const int32_t left = -int32_t{offset.h};
  return ZEKGeometry::MakeRect(left, top, left + RectWidth(boundsRect_),
                               top + RectHeight(boundsRect_));
}

namespace {

// One bevelled frame: the top-left edges in one colour, the bottom-right edges in the other.
// Rectangles two pixels thin or less get one line per colour. The sunken form leaves the
// bottom-right lines whole; the raised form leaves the top-left lines whole.
struct Bevel {
  uint32_t topLeft;
  uint32_t bottomRight;
  bool sunken;
  bool withTop;
};

void DrawBevel(ZEKDrawer& drawer, const ZEKRect& r, const Bevel& bevel) {
  const int32_t t = r.top, l = r.left, b = r.bottom, rt = r.right;
  auto line = [&drawer](uint32_t color, int32_t v1, int32_t h1, int32_t v2, int32_t h2) {
    drawer.SetColor(color);
    drawer.DrawLine(MakePoint(h1, v1), MakePoint(h2, v2));
  };
  const uint32_t tl = bevel.topLeft, br = bevel.bottomRight;
  // Tested before the width, so a 2 by 2 rectangle lands here. At height 1 both lines share one
  // row and the bottom-right colour, drawn last, covers the other in copy mode.
  if (RectHeight(r) <= 2) {
    if (bevel.withTop) line(tl, t, l, t, rt - 1);
    line(br, b - 1, l, b - 1, rt - 1);
  } else if (RectWidth(r) <= 2) {
    line(tl, t, l, b - 1, l);
    line(br, t, rt - 1, b - 1, rt - 1);
  } else if (bevel.sunken) {
    // In a 10 by 10 rectangle at 0 these two lines stop at 8, which leaves the top-right and
    // bottom-left corner pixels to the bottom-right colour.
    line(tl, t, l, b - 2, l);
    line(tl, t, l, t, rt - 2);
    line(br, t, rt - 1, b - 1, rt - 1);
    line(br, b - 1, l, b - 1, rt - 1);
  } else {
    line(tl, t, l, b - 1, l);
    if (bevel.withTop) line(tl, t, l, t, rt - 1);
    line(br, t + 1, rt - 1, b - 1, rt - 1);
    line(br, b - 1, l + 1, b - 1, rt - 1);
  }
}

constexpr Bevel kRaised{ZEKColors::kLightEdge, ZEKColors::kShadowEdge, false, true};
constexpr Bevel kSunken{ZEKColors::kShadowEdge, ZEKColors::kLightEdge, true, true};
constexpr Bevel kDialogFrame{ZEKColors::kLightEdge, ZEKColors::kShadowEdge, false, false};
constexpr Bevel kEtchedInner{ZEKColors::kLightEdge, ZEKColors::kShadowEdge, true, true};

// A filled triangle as lines, one pixel longer at both ends with each step from the tip.
// (stepV, stepH) is one step away from the tip; the lines run across it.
void DrawArrow(ZEKDrawer& drawer, int32_t tipV, int32_t tipH, int32_t stepV, int32_t stepH,
               int32_t lines) {
  for (int32_t i = 0; i < lines; ++i) {
    const int32_t v = tipV + i * stepV, h = tipH + i * stepH;
    // Across a vertical step the line is horizontal, and the other way round.
    const int32_t acrossV = stepV == 0 ? i : 0, acrossH = stepH == 0 ? i : 0;
    drawer.DrawLine(MakePoint(h - acrossH, v - acrossV), MakePoint(h + acrossH, v + acrossV));
  }
}

struct ArrowSize {
  int32_t w, h, n;
};

ArrowSize ArrowSizeOf(const ZEKRect& r) {
  const int32_t w = RectWidth(r), h = RectHeight(r);
  // The line i steps from the tip is 2i + 1 pixels long, so n lines grow to 2n - 1. A 12 by 9
  // rectangle gives n = 5 and a longest line of 9, just filling the shorter side.
  return {w, h, (std::min(w, h) + 1) / 2};
}

// The upper half of x.
constexpr int32_t CeilHalf(int32_t x) {
  return x / 2 + x % 2;
}

}  // namespace

void ZEKDrawer::DrawRaisedRect(const ZEKRect& rect) {
  DrawerColorSaver color(*this);
  DrawBevel(*this, rect, kRaised);
}

void ZEKDrawer::DrawSunkenRect(const ZEKRect& rect) {
  DrawerColorSaver color(*this);
  DrawBevel(*this, rect, kSunken);
}

void ZEKDrawer::DrawDialogFrameRect(const ZEKRect& rect) {
  DrawerColorSaver color(*this);
  DrawBevel(*this, rect, kDialogFrame);
}

void ZEKDrawer::DrawEtchedRect(const ZEKRect& rect) {
  DrawerColorSaver color(*this);
  DrawBevel(*this, rect, kSunken);
  // Above two pixels each way the inset rectangle still has at least one pixel; a height of 3
  // leaves 1, which DrawBevel draws as a flat frame.
  if (RectHeight(rect) > 2 && RectWidth(rect) > 2)
    DrawBevel(*this, ZEKGeometry::InsetRect(rect, 1), kEtchedInner);
}

void ZEKDrawer::DrawRightArrow(const ZEKRect& r) {
  const ArrowSize s = ArrowSizeOf(r);
  // For 12 by 9 at 0 the tip is at row 5 - 1 = 4 and column 11 - 7 / 2 = 8, and the last line
  // stands at column 4. The lines take the drawer's current colour.
  DrawArrow(*this, r.top + CeilHalf(s.h) - 1, r.right - 1 - (s.w - s.n) / 2, 0, -1, s.n);
}

void ZEKDrawer::DrawLeftArrow(const ZEKRect& r) {
  const ArrowSize s = ArrowSizeOf(r);
  DrawArrow(*this, r.top + CeilHalf(s.h) - 1, r.left + (s.w - s.n) / 2, 0, 1, s.n);
}

void ZEKDrawer::DrawDownArrow(const ZEKRect& r) {
  const ArrowSize s = ArrowSizeOf(r);
  DrawArrow(*this, r.bottom - 1 - (s.h - s.n) / 2, r.left + CeilHalf(s.w) - 1, -1, 0, s.n);
}

void ZEKDrawer::DrawUpArrow(const ZEKRect& r) {
  const ArrowSize s = ArrowSizeOf(r);
  DrawArrow(*this, r.top + (s.h - s.n) / 2, r.left + CeilHalf(s.w) - 1, 1, 0, s.n);
}
