/*
 * Draws into a QuickDraw port for the model's drawer. The constructor saves the pen, text and
 * colour settings and sets plain ones, and the destructor puts them back through Restore, so
 * nested drawers on one port must end in the reverse order of their making. Coordinates arrive
 * relative to the drawer, and ToPort adds the port origin before a platform call. Combined and
 * polygon clips all end in SetClipRegion, which applies the optional limit. Polygon clips and
 * fills use DrawPolygon to record their outline.
 */
#include "carbon/drawing/MacDrawer.h"

#include <algorithm>
#include <cmath>

#include <mac/Appearance.h>

#include "carbon/dialogs/DialogWindows.h"
#include "carbon/drawing/MacColors.h"
#include "carbon/windows/MacRect.h"
#include "carbon/windows/PortSaver.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/Geometry.h"

using ZEKGeometry::ClampToShort;

namespace {

constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};

SInt16 CurrentDepth() {
  return ::GetPixDepth(::GetPortPixMap(CurrentPort()));
}

// A whole number of degrees; what is not a number counts as 0.
short ToDegrees(float angle) {
  // Infinity counts as 0 too. The clamp comes before the cast, since converting a float out of
  // range is undefined; the cast drops the fraction, so 45.9 gives 45 and 40000 gives 32767.
  if (!std::isfinite(angle)) return 0;
  return ClampToShort(static_cast<int64_t>(std::clamp(angle, -32768.0f, 32767.0f)));
}

// Without the theme's drawing state, the solid black pen and white background patterns.
void NormalizePatterns() {
  // The function is missing on systems whose library lacks it, and its address is then null.
  if (NormalizeThemeDrawingState != nullptr) {
    NormalizeThemeDrawingState();
    return;
  }
  PixPatHandle pattern = ::NewPixPat();
  if (pattern == nullptr) return;
  ::MakeRGBPat(pattern, &kBlack);
  ::SetPortPenPixPat(CurrentPort(), pattern);
  ::MakeRGBPat(pattern, &kWhite);
  ::SetPortBackPixPat(CurrentPort(), pattern);
  ::DisposePixPat(pattern);
}

}  // namespace

MacDrawer::MacDrawer(GrafPtr port, const ZEKRect& bounds, int32_t fontCode, bool forceRoman,
                     DrawerPort portUse, DrawerClip clip)
    : ZEKDrawer(port, bounds, fontCode, forceRoman),
      // Without a port of its own the drawer works in the current one.
      keepPort_(portUse == DrawerPort::kKeepCurrent || port == nullptr),
      limitClip_(clip == DrawerClip::kInsidePortClip) {
  // The port must be current before anything is saved, because the calls below read the current
  // port.
  if (!keepPort_) {
    ::GetPort(&savedPort_);
    ::SetPort(port);
  }
  ::GetPen(&savedPenLocation_);
  ::GetClip(savedClip_.Get());
  PenState pen{};
  ::GetPenState(&pen);
  savedPenSize_ = pen.pnSize;
  savedPenMode_ = pen.pnMode;
  const GrafPtr current = CurrentPort();
  savedTextFont_ = ::GetPortTextFont(current);
  savedTextFace_ = ::GetPortTextFace(current);
  savedTextSize_ = ::GetPortTextSize(current);
  savedTextMode_ = ::GetPortTextMode(current);
  ::GetForeColor(&savedFore_);
  ::GetBackColor(&savedBack_);
  // A constructor that throws gets no destructor call, so the port is put back here before the
  // exception goes on.
  try {
    // Needs the saved clip and the limit flag, both set by now. A drawer that keeps the current
    // port leaves its clip alone.
    if (!keepPort_) ClipRect(GetBoundsRect());
    ::ForeColor(blackColor);
    ::BackColor(whiteColor);
    ::PenNormal();
    SetFont(fontCode);
    ::TextMode(srcOr);
  } catch (...) {
    Restore();
    throw;
  }
}

MacDrawer::~MacDrawer() {
  Restore();
}

void MacDrawer::Restore() noexcept {
  // Drawing code may have left another port current, and the settings below go to whichever port
  // is current.
  if (!keepPort_) ::SetPort(GetPort());
  ::MoveTo(savedPenLocation_.h, savedPenLocation_.v);
  if (!keepPort_) ::SetClip(savedClip_.Get());
  savedClip_.Release();
  // Comes before the colours and the pen, which normalizing could otherwise change again.
  // PenNormal likewise precedes the saved size and mode, as it resets both.
  NormalizePatterns();
  ::RGBForeColor(&savedFore_);
  ::RGBBackColor(&savedBack_);
  ::PenNormal();
  ::PenSize(savedPenSize_.h, savedPenSize_.v);
  ::PenMode(savedPenMode_);
  ::TextFont(savedTextFont_);
  ::TextFace(savedTextFace_);
  ::TextMode(savedTextMode_);
  ::TextSize(savedTextSize_);
  // Last of the port calls, or the settings above would land in the caller's port.
  if (!keepPort_) ::SetPort(savedPort_);
  ReleaseManagerPort();
}

Rect MacDrawer::ToPort(const ZEKRect& rect) const {
  // With a port origin of h 10 and v 20, a rectangle at left 5, top 5 lands at left 15, top 25.
  const ZEKRect moved = ZEKGeometry::OffsetRect(rect, PortOrigin());
  return ToMacRect(moved);
}

Point MacDrawer::ToPort(ZEKPoint point) const {
  // The point is passed by value, so the caller's copy is not moved.
  ZEKGeometry::AddPoint(point, PortOrigin());
  return ToMacPoint(point);
}

void MacDrawer::GetUpdateRect(ZEKRect& out) {
  const GrafPtr current = CurrentPort();
  // Without a current port nothing is written to out.
  if (current == nullptr) return;
  const GrafPtr port = GetPort() != nullptr ? GetPort() : current;
  const WindowRef window = ::GetWindowFromPort(port);
  RegionHolder region;
  // Outside an update the window's pending update region is asked for. During one that region has
  // been emptied and the port's visible region holds the part to redraw.
  if (window != nullptr && !IsDialogWindowUpdating(window)) {
    ::GetWindowRegion(window, kWindowUpdateRgn, region.Get());
    // The update region is global; the drawer's port is what it is local to.
    Point portInGlobal{0, 0};
    {
      // LocalToGlobal works on the current port, so the drawer's port is made current just for
      // this conversion. If its origin lies at global h 100, a region starting at 130 moves to 30.
      PortSaver inPort(port);
      ::LocalToGlobal(&portInGlobal);
    }
    ::OffsetRgn(region.Get(), static_cast<short>(-portInGlobal.h),
                static_cast<short>(-portInGlobal.v));
  } else {
    ::GetPortVisibleRegion(current, region.Get());
  }
  Rect bounds{};
  ::GetRegionBounds(region.Get(), &bounds);
  // The answer is the box around the region, in drawer coordinates, and may cover more than needs
  // redrawing.
  out = ZEKGeometry::OffsetRectNegative(ToZEKRect(bounds), PortOrigin());
}

void MacDrawer::SetClipRegion(RgnHandle region) {
  // Narrows the caller's region in place, so it must be one the caller can spare; even a union
  // cannot reach beyond the clip saved at the start.
  if (limitClip_) ::SectRgn(region, savedClip_.Get(), region);
  ::SetClip(region);
  Rect bounds{};
  ::GetRegionBounds(region, &bounds);
  // Taken after the narrowing, so the recorded bounds match the clip that was set.
  SetClipBounds(ZEKGeometry::OffsetRectNegative(ToZEKRect(bounds), PortOrigin()));
}

void MacDrawer::CombineClip(RgnHandle other, void (*combine)(RgnHandle, RgnHandle, RgnHandle)) {
  RegionHolder clip;
  ::GetClip(clip.Get());
  // The present clip is the first operand, which matters for DiffRgn: the result is the clip less
  // the other region. That region must be in port coordinates.
  combine(clip.Get(), other, clip.Get());
  SetClipRegion(clip.Get());
}

void MacDrawer::PolygonRegion(const ZEKPoint* points, int32_t count, RgnHandle out) {
  // Without points the region is empty: replacing or intersecting the clip with it shuts out all
  // drawing, while a union or a subtraction adds or takes nothing.
  if (points == nullptr || count < 1) {
    ::SetEmptyRgn(out);
    return;
  }
  ::OpenRgn();
  // While the region is open, lines are gathered into its outline and not shown.
  DrawPolygon(points, count);
  ::CloseRgn(out);
}

void MacDrawer::ClipRect(const ZEKRect& rect) {
  const Rect inPort = ToPort(rect);
  SetClipBounds(rect);
  if (!limitClip_) {
    ::ClipRect(&inPort);
    return;
  }
  // The saved clip need not be a rectangle, so the limit is worked out with regions.
  RegionHolder region;
  ::RectRgn(region.Get(), &inPort);
  ::SectRgn(region.Get(), savedClip_.Get(), region.Get());
  ::SetClip(region.Get());
}

namespace {

// The rectangle's region in port coordinates.
class RectRegion {
 public:
  explicit RectRegion(const Rect& rect) { ::RectRgn(holder_.Get(), &rect); }
  RgnHandle Get() const { return holder_.Get(); }

 private:
  RegionHolder holder_;
};

}  // namespace

void MacDrawer::IntersectClipRect(const ZEKRect& rect) {
  // The temporary region lives until the end of the full statement, so its handle stays valid
  // throughout the call.
  CombineClip(RectRegion(ToPort(rect)).Get(), ::SectRgn);
}

void MacDrawer::UnionClipRect(const ZEKRect& rect) {
  CombineClip(RectRegion(ToPort(rect)).Get(), ::UnionRgn);
}

void MacDrawer::SubtractClipRect(const ZEKRect& rect) {
  CombineClip(RectRegion(ToPort(rect)).Get(), ::DiffRgn);
}

void MacDrawer::ClipPolygon(const ZEKPoint* points, int32_t count) {
  RegionHolder region;
  PolygonRegion(points, count, region.Get());
  SetClipRegion(region.Get());
}

void MacDrawer::IntersectClipPolygon(const ZEKPoint* points, int32_t count) {
  RegionHolder region;
  PolygonRegion(points, count, region.Get());
  CombineClip(region.Get(), ::SectRgn);
}

void MacDrawer::UnionClipPolygon(const ZEKPoint* points, int32_t count) {
  RegionHolder region;
  PolygonRegion(points, count, region.Get());
  CombineClip(region.Get(), ::UnionRgn);
}

void MacDrawer::SubtractClipPolygon(const ZEKPoint* points, int32_t count) {
  RegionHolder region;
  PolygonRegion(points, count, region.Get());
  CombineClip(region.Get(), ::DiffRgn);
}

void MacDrawer::SetRGBColor(const ZEKRGBColor& color) {
  // Stored with its packed code, so a colour given by value also has a code.
  StoreColor(color, ZEKColors::Pack(color));
  ::SetThemePen(kThemeBrushBlack, CurrentDepth(), true);
  // The black brush above takes away a background pattern left in the pen by SetColor. The colour
  // follows it, since setting a theme pen may change the foreground colour too.
  const RGBColor rgb{color.red, color.green, color.blue};
  ::RGBForeColor(&rgb);
}

void MacDrawer::SetColor(uint32_t code) {
  RGBColor rgb{};
  // A code that is no colour draws black but is stored as given.
  GetZEKColorRGB(rgb, code);
  StoreColor({rgb.red, rgb.green, rgb.blue}, code);
  // The dialog background may be a pattern, so the theme brush alone sets the pen, and the return
  // keeps a plain colour from being laid over it.
  if (code == ZEKColors::kBackground) {
    ::SetThemePen(kThemeBrushModelessDialogBackgroundActive, CurrentDepth(), true);
    return;
  }
  ::SetThemePen(kThemeBrushBlack, CurrentDepth(), true);
  ::RGBForeColor(&rgb);
}

void MacDrawer::SetDrawMode(int32_t mode) {
  // A mode other than the two below is recorded but leaves the port's modes as they were.
  StoreDrawMode(mode);
  if (mode == kDrawModeXor) {
    ::PenMode(patXor);
    ::TextMode(srcXor);
  } else if (mode == kDrawModeCopy) {
    ::PenMode(patCopy);
    ::TextMode(srcOr);
  }
}

void MacDrawer::DrawLine(ZEKPoint a, ZEKPoint b) {
  const Point from = ToPort(a), to = ToPort(b);
  ::MoveTo(from.h, from.v);
  ::LineTo(to.h, to.v);
}

void MacDrawer::DrawPolygon(const ZEKPoint* points, int32_t count) {
  if (points == nullptr || count < 1) return;
  const Point first = ToPort(points[0]);
  ::MoveTo(first.h, first.v);
  for (int32_t i = 1; i < count; ++i) {
    const Point next = ToPort(points[i]);
    ::LineTo(next.h, next.v);
  }
  // Closes the outline only if the caller has not: A, B, C gets a line from C to A, while A, B, C,
  // A gets none. A single point only moves the pen.
  if (!ZEKGeometry::PointsEqual(points[count - 1], points[0])) ::LineTo(first.h, first.v);
}

void MacDrawer::FillPolygon(const ZEKPoint* points, int32_t count) {
  if (points == nullptr || count < 1) return;
  // Until ClosePoly the lines are recorded and not shown; the shape is then painted with the pen's
  // pattern and mode and its memory given back.
  const PolyHandle polygon = ::OpenPoly();
  if (polygon == nullptr) return;
  DrawPolygon(points, count);
  ::ClosePoly();
  ::PaintPoly(polygon);
  ::KillPoly(polygon);
}

void MacDrawer::DrawRect(const ZEKRect& rect) {
  const Rect inPort = ToPort(rect);
  ::FrameRect(&inPort);
}

void MacDrawer::FillRect(const ZEKRect& rect) {
  const Rect inPort = ToPort(rect);
  ::PaintRect(&inPort);
}

void MacDrawer::InvertRect(const ZEKRect& rect) {
  const Rect inPort = ToPort(rect);
  ::InvertRect(&inPort);
}

void MacDrawer::DrawOval(const ZEKRect& rect) {
  const Rect inPort = ToPort(rect);
  Point pen{};
  ::GetPortPenSize(CurrentPort(), &pen);
  // The drawer's line width counts for this oval only; a negative one becomes 0, with which
  // nothing is drawn. The pen's former size is put back afterwards.
  const short width = ClampToShort(std::max(GetLineWidth(), 0));
  if (pen.h == width && pen.v == width) {
    ::FrameOval(&inPort);
    return;
  }
  ::PenSize(width, width);
  ::FrameOval(&inPort);
  ::PenSize(pen.h, pen.v);
}

void MacDrawer::FillOval(const ZEKRect& rect) {
  const Rect inPort = ToPort(rect);
  ::PaintOval(&inPort);
}

void MacDrawer::FillArc(int32_t left, int32_t top, int32_t right, int32_t bottom, float startAngle,
                        float arcAngle) {
  const ZEKPoint o = PortOrigin();
  // The sums are made in 64 bits, since an edge near the 32-bit limit would overflow when the
  // origin is added.
  const ZEKRect moved = ZEKGeometry::MakeRect(int64_t{left} + o.h, int64_t{top} + o.v,
                                              int64_t{right} + o.h, int64_t{bottom} + o.v);
  const Rect inPort = ToMacRect(moved);
  ::PaintArc(&inPort, ToDegrees(startAngle), ToDegrees(arcAngle));
}

// The caller owns the drawer, and the port's former settings come back only when it is deleted.
MacDrawer* CreateMacDrawer(GrafPtr port, const ZEKRect& bounds, int32_t fontCode, bool forceRoman) {
  return new MacDrawer(port, bounds, fontCode, forceRoman, DrawerPort::kMakeCurrent,
                       DrawerClip::kAnywhere);
}

// A null window gives a null port, which makes a MacDrawer work in the current port.
CGrafPtr GetWindowPortOf(WindowRef window) {
  return window != nullptr ? ::GetWindowPort(window) : nullptr;
}
