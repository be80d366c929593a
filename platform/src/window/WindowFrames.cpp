// The standard frames in one plain flat look: a grey line around the structure, a filled title bar
// (darker while hilited) with the title centred in the theme font, widgets as white squares, and a
// grow box of two nested squares in the content's corner. PaintOne draws a frame again within a
// region; DrawGrowIcon draws a document window's grow icon into its content.
#include "window/WindowFrames.h"

#include <string>

#include "appearance/ThemeText.h"
#include "core/OpLog.h"
#include "mac/Appearance.h"
#include "qd/Raster.h"
#include "qd/Rects.h"
#include "qd/Region.h"
#include "window/CustomDefinitions.h"
#include "window/PortScope.h"
#include "window/WindowCoordinates.h"
#include "window/WindowGeometry.h"
#include "window/WindowUpdates.h"

namespace window {

namespace {

constexpr RGBColor kLine{0x8080, 0x8080, 0x8080};
constexpr RGBColor kTitleHilited{0xC8C8, 0xC8C8, 0xC8C8};
constexpr RGBColor kTitlePlain{0xE0E0, 0xE0E0, 0xE0E0};
constexpr RGBColor kWidget{0xFFFF, 0xFFFF, 0xFFFF};
// The distance between the two nested squares of the grow box: a box 15 px wide would get an inner
// square of 7.
constexpr int kGrowInset = 4;
// The grow icon: the box in the corner of the content port, the scroll-bar borders just outside
// it, and the two nested squares of its mark.
constexpr int kGrowIconBox = 15;
// Measured from each side of the 15 px box, so the two squares are 9 and 3 px wide.
constexpr int kGrowIconMarkInsets[] = {3, 6};
constexpr RGBColor kGrowIconBorder{0, 0, 0};

// A global region in the structure port's local coordinates.
MacRegion StructureLocal(const OpaqueWindowPtr& window, const MacRegion& global) {
  // Moves the structure's global corner onto the port's own origin. With the structure at left
  // 100, top 60 and port bounds starting at 0, the global point (110, 70) becomes (10, 10).
  const Rect& bounds = window.structurePort->state->bounds;
  return Offset(global, bounds.left - window.structure.left, bounds.top - window.structure.top);
}

// Paints the frame, only inside the limit (global) when there is one.
class FramePainter {
 public:
  // The limit is kept as a pointer, so the region must outlive the painter. Null means the whole
  // frame.
  FramePainter(OpaqueWindowPtr& window, const MacRegion* limit)
      : window_(window), port_(*window.structurePort), limit_(limit) {}

  void Fill(const MacRegion& global, const RGBColor& color) {
    // The port's own clip does not apply here; the limit is cut in by Local instead.
    qd::FillRegionUnclipped(port_, Local(global), color);
  }
  // A 1-px line just inside the rectangle.
  void Ring(const Rect& global, const RGBColor& color) {
    // The ring is built from the full rectangle and cut to the limit only in Fill. A partial
    // redraw therefore restores pieces of the line and never draws a new line along the limit's
    // edge.
    const MacRegion outer = qd::RegionOfRect(global);
    Fill(qd::Difference(outer, qd::InsetRegion(outer, 1, 1)), color);
  }
  void Title(const Rect& bar) {
    if (window_.title == nullptr || (window_.attributes & kWindowSideTitlebarAttribute) != 0) {
      return;
    }
    // A title bar of up to 16 px takes the small font.
    const ThemeFontID font =
        TitleHeight(window_.windowClass) > 16 ? kThemeSystemFont : kThemeSmallSystemFont;
    const ThemeDrawState state = window_.hilited ? kThemeStateActive : kThemeStateInactive;
    Point size{0, 0};
    SInt16 baseline = 0;
    appearance::TextDimensions(window_.title, font, state, false, &size, &baseline);
    // Uses StructureLocal and not Local, so the text is placed by the whole bar even when only
    // part of it is drawn again. Cutting the box to the limit would shift the title.
    Rect box = StructureLocal(window_, qd::RegionOfRect(bar)).bounds;
    // Centres the measured text in height: a bar 22 px high with text of 16 moves the top down by
    // 3.
    box.top = qd::Saturate16(box.top + (box.bottom - box.top - size.v) / 2);
    // DrawTextBox takes no port argument, so the structure port has to be the current one while it
    // runs.
    PortScope scope(port_);
    MacRegion& clip = port_.state->clip;
    const MacRegion savedClip = clip;
    // The text is cut by the port's clip, which here carries the bar and the limit. The old clip
    // is put back afterwards, so later drawing in this port is not confined to the bar.
    clip = Local(qd::RegionOfRect(bar));
    appearance::DrawTextBox(window_.title, font, state, false, &box, teCenter, nullptr);
    clip = savedClip;
  }

 private:
  MacRegion Local(const MacRegion& global) const {
    return StructureLocal(window_, limit_ != nullptr ? qd::Intersect(global, *limit_) : global);
  }

  OpaqueWindowPtr& window_;
  OpaqueGrafPtr& port_;
  const MacRegion* limit_;
};

void DrawStandardFrame(OpaqueWindowPtr& window, const MacRegion* limit) {
  FramePainter painter(window, limit);
  // The order matters: each step paints over the last, so the bar's fill comes before the widgets
  // and the title.
  painter.Ring(window.structure, kLine);
  const Rect bar = TitleBar(window);
  if (!qd::IsEmptyRect(bar)) {
    painter.Fill(qd::RegionOfRect(bar), window.hilited ? kTitleHilited : kTitlePlain);
    for (const WindowRegionCode code :
         {kWindowCloseBoxRgn, kWindowCollapseBoxRgn, kWindowZoomBoxRgn}) {
      // A region that is missing or empty means that the window has no such widget, and it is
      // skipped.
      const MacRegion widget = Region(window, code).value_or(MacRegion{});
      if (qd::IsEmptyRegion(widget)) continue;
      painter.Fill(widget, kWidget);
      painter.Ring(widget.bounds, kLine);
    }
    painter.Title(bar);
  }
  // The grow box does not depend on a title bar, so it is handled outside that branch.
  const MacRegion grow = Region(window, kWindowGrowRgn).value_or(MacRegion{});
  if (!qd::IsEmptyRegion(grow)) {
    painter.Fill(grow, kTitlePlain);
    painter.Ring(grow.bounds, kLine);
    Rect inner = grow.bounds;
    inner = MakeRect(inner.top + kGrowInset, inner.left + kGrowInset, inner.bottom - kGrowInset,
                     inner.right - kGrowInset);
    painter.Ring(inner, kLine);
  }
}

void DrawFrameLimitedTo(OpaqueWindowPtr& window, const MacRegion* limit) {
  // Lets callers ask for a frame at any time; a hidden window simply draws nothing.
  if (!window.visible) return;
  if (window.definition != nullptr) {
    // May run the definition's code, so callers that go on using the window must check that it is
    // live.
    DrawCustomFrame(window, limit);
  } else {
    DrawStandardFrame(window, limit);
  }
}

// A 1-px line just inside the local rectangle, through the port's drawing clip.
void PaintLocalRing(OpaqueGrafPtr& port, const Rect& r, const RGBColor& color) {
  // The top and bottom sides take the corners and the left and right sides leave them out, so no
  // pixel is painted twice. A 9 by 9 square gets two rows of 9 and two columns of 7, 32 pixels in
  // all.
  const Rect sides[] = {MakeRect(r.top, r.left, r.top + 1, r.right),
                        MakeRect(r.bottom - 1, r.left, r.bottom, r.right),
                        MakeRect(r.top + 1, r.left, r.bottom - 1, r.left + 1),
                        MakeRect(r.top + 1, r.right - 1, r.bottom - 1, r.right)};
  for (const Rect& side : sides)
    qd::PaintLocalRect(port, side, color, srcCopy);
}

}  // namespace

void DrawFrame(OpaqueWindowPtr& window) {
  DrawFrameLimitedTo(window, nullptr);
}

void DrawFrameWithin(OpaqueWindowPtr& window, const MacRegion& limit) {
  DrawFrameLimitedTo(window, &limit);
}

}  // namespace window

void PaintOne(WindowRef inWindow, RgnHandle clobberedRgn) {
  constexpr const char* kApi = "PaintOne";
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, kApi);
  if (window == nullptr) return;
  const qd::RegionRecord* clobbered = qd::VerifyRegion(clobberedRgn, kApi);
  if (clobbered == nullptr) return;
  // Logged before the visibility check, so a call on a hidden window is recorded as well.
  core::LogOp([&] {
    return std::string(kApi) + " window " + std::to_string(window->header.serial) + " " +
           qd::DescribeRect(clobbered->shape.bounds);
  });
  if (!window->visible) return;
  // A copy, because drawing a custom frame may run code that changes or disposes the caller's
  // region.
  const MacRegion area = clobbered->shape;
  window::DrawFrameWithin(*window, area);
  if (!window::IsLive(window)) return;
  // The uncovered region is relative to the content's corner, so the global area is cut to the
  // content and converted before the two are intersected. With content at left 100, a global span
  // of 120 to 140 becomes 20 to 40.
  const MacRegion exposed = qd::Intersect(
      window::FromGlobal(*window, qd::IntersectRect(area, window->content)), window->uncovered);
  if (qd::IsEmptyRegion(exposed)) return;
  // The exposed part is both marked for update and erased at once, so it shows the background
  // until the program draws it. The fill ignores the port's clip, which the program may have
  // narrowed.
  window::Invalidate(*window, exposed);
  qd::FillRegionUnclipped(*window->contentPort, window::ToLocal(*window, exposed),
                          window->background);
}

void DrawGrowIcon(WindowRef inWindow) {
  constexpr const char* kApi = "DrawGrowIcon";
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, kApi);
  if (window == nullptr || !window->visible) return;
  OpaqueGrafPtr& port = *window->contentPort;
  // All the drawing below is in the port's local coordinates. Bounds of (0, 0, 200, 300), as top,
  // left, bottom, right, put the box at (185, 285, 200, 300).
  const Rect bounds = port.state->bounds;
  const Rect box =
      window::MakeRect(bounds.bottom - window::kGrowIconBox, bounds.right - window::kGrowIconBox,
                       bounds.bottom, bounds.right);
  // Unlike PaintOne, a call on a hidden window returns before this and is not logged.
  core::LogOp([&] {
    return std::string(kApi) + " window " + std::to_string(window->header.serial) + " " +
           qd::DescribeRect(box) + (window->hilited ? " hilited" : " plain");
  });
  // The two lines run the full height and width of the port, not just along the box. In the
  // example they lie at h 284 and v 184, one pixel outside it.
  qd::PaintLocalRect(port, window::MakeRect(bounds.top, box.left - 1, bounds.bottom, box.left),
                     window::kGrowIconBorder, srcCopy);
  qd::PaintLocalRect(port, window::MakeRect(box.top - 1, bounds.left, box.top, bounds.right),
                     window::kGrowIconBorder, srcCopy);
  // The box is filled in either state, which wipes the mark left from when the window was hilited.
  qd::PaintLocalRect(port, box, window::kWidget, srcCopy);
  if (!window->hilited) return;
  // A window that is not hilited keeps the blank box; only a hilited one gets the nested squares.
  for (const int inset : window::kGrowIconMarkInsets) {
    window::PaintLocalRing(
        port,
        window::MakeRect(box.top + inset, box.left + inset, box.bottom - inset, box.right - inset),
        window::kLine);
  }
}
