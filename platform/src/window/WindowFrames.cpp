// The standard frames in one plain flat look: a grey line around the structure, a filled title bar
// (darker while hilited) with the title centred in the theme font, widgets as white squares, and a
// grow box of two nested squares in the content's corner.
#include "window/WindowFrames.h"

#include "appearance/ThemeText.h"
#include "mac/Appearance.h"
#include "qd/Raster.h"
#include "window/CustomDefinitions.h"
#include "window/PortScope.h"
#include "window/WindowCoordinates.h"
#include "window/WindowGeometry.h"

namespace window {

namespace {

constexpr RGBColor kLine{0x8080, 0x8080, 0x8080};
constexpr RGBColor kTitleHilited{0xC8C8, 0xC8C8, 0xC8C8};
constexpr RGBColor kTitlePlain{0xE0E0, 0xE0E0, 0xE0E0};
constexpr RGBColor kWidget{0xFFFF, 0xFFFF, 0xFFFF};
constexpr int kGrowInset = 4;

class FramePainter {
 public:
  explicit FramePainter(OpaqueWindowPtr& window) : window_(window), port_(*window.structurePort) {}

  void Fill(const MacRegion& global, const RGBColor& color) {
    qd::FillRegionUnclipped(port_, Local(global), color);
  }
  // A 1-px line just inside the rectangle.
  void Ring(const Rect& global, const RGBColor& color) {
    const MacRegion outer = qd::RegionOfRect(global);
    Fill(qd::Difference(outer, qd::InsetRegion(outer, 1, 1)), color);
  }
  void Title(const Rect& bar) {
    if (window_.title == nullptr || (window_.attributes & kWindowSideTitlebarAttribute) != 0) {
      return;
    }
    const ThemeFontID font =
        TitleHeight(window_.windowClass) > 16 ? kThemeSystemFont : kThemeSmallSystemFont;
    const ThemeDrawState state = window_.hilited ? kThemeStateActive : kThemeStateInactive;
    Point size{0, 0};
    SInt16 baseline = 0;
    appearance::TextDimensions(window_.title, font, state, false, &size, &baseline);
    const MacRegion barRegion = Local(qd::RegionOfRect(bar));
    Rect box = barRegion.bounds;
    box.top = qd::Saturate16(box.top + (box.bottom - box.top - size.v) / 2);
    PortScope scope(port_);
    MacRegion& clip = port_.state->clip;
    const MacRegion savedClip = clip;
    clip = barRegion;
    appearance::DrawTextBox(window_.title, font, state, false, &box, teCenter, nullptr);
    clip = savedClip;
  }

 private:
  MacRegion Local(const MacRegion& global) const {
    const Rect& bounds = port_.state->bounds;
    return Offset(global, bounds.left - window_.structure.left, bounds.top - window_.structure.top);
  }

  OpaqueWindowPtr& window_;
  OpaqueGrafPtr& port_;
};

void DrawStandardFrame(OpaqueWindowPtr& window) {
  FramePainter painter(window);
  painter.Ring(window.structure, kLine);
  const Rect bar = TitleBar(window);
  if (!qd::IsEmptyRect(bar)) {
    painter.Fill(qd::RegionOfRect(bar), window.hilited ? kTitleHilited : kTitlePlain);
    for (const WindowRegionCode code :
         {kWindowCloseBoxRgn, kWindowCollapseBoxRgn, kWindowZoomBoxRgn}) {
      const MacRegion widget = Region(window, code).value_or(MacRegion{});
      if (qd::IsEmptyRegion(widget)) continue;
      painter.Fill(widget, kWidget);
      painter.Ring(widget.bounds, kLine);
    }
    painter.Title(bar);
  }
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

}  // namespace

void DrawFrame(OpaqueWindowPtr& window) {
  if (!window.visible) return;
  if (window.definition != nullptr) {
    DrawCustomFrame(window);
  } else {
    DrawStandardFrame(window);
  }
}

}  // namespace window
