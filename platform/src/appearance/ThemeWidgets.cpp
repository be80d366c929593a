// Title-bar widgets and window frames in one flat look. A widget is a framed square, black (grey
// when inactive), filled grey under the mouse (rollover) and black while pressed. A frame is a grey
// line around the structure and a filled title bar, lighter when inactive.
#include <optional>
#include <string>
#include <utility>

#include "appearance/ThemeWindowGeometry.h"
#include "core/Arguments.h"
#include "mac/MacErrors.h"
#include "qd/DrawLog.h"
#include "qd/Ports.h"
#include "qd/Raster.h"
#include "qd/RectMath.h"

namespace {

constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kGrey{0x7F7F, 0x7F7F, 0x7F7F};
constexpr RGBColor kActiveTitle{0xD8D8, 0xD8D8, 0xD8D8};
constexpr RGBColor kInactiveTitle{0xF0F0, 0xF0F0, 0xF0F0};
constexpr SInt16 kColorDepth = 8;

// Nothing means the inside is not painted at all, so whatever the port already shows there stays
// visible within the frame.
std::optional<RGBColor> FillOf(ThemeDrawState state) {
  switch (state) {
    case kThemeStatePressed:
      return kBlack;
    case kThemeStateRollover:
      return kGrey;
    default:
      return std::nullopt;
  }
}

void DrawWidget(OpaqueGrafPtr& port, const Rect& box, ThemeDrawState state) {
  // A small metrics size can leave no room for a widget: the side is the title height less 5, so
  // at size 5 the box is empty.
  if (qd::IsEmptyRect(box)) return;
  qd::FrameLocalRect(port, box, state == kThemeStateInactive ? kGrey : kBlack);
  // The inset keeps the fill off the one-pixel frame just drawn, which would otherwise lose its
  // own colour under rollover.
  if (const std::optional<RGBColor> fill = FillOf(state))
    qd::PaintLocalRect(port, qd::InsetOf(box, 1, 1), *fill, srcCopy);
}

// The arguments every frame call logs.
std::string Described(ThemeWindowType flavor, const Rect& content, ThemeDrawState state,
                      ThemeWindowAttributes attributes) {
  return "type " + std::to_string(flavor) + " content " + qd::DescribeRect(content) + " state " +
         std::to_string(state) + " attributes " + std::to_string(attributes);
}

}  // namespace

// Draws the one widget asked for whether or not the attributes include it; they only go into the
// log.
OSStatus DrawThemeTitleBarWidget(ThemeWindowType flavor, const Rect* contRect, ThemeDrawState state,
                                 const ThemeWindowMetrics* metrics,
                                 ThemeWindowAttributes attributes, ThemeTitleBarWidget widget) {
  constexpr const char* kApi = "DrawThemeTitleBarWidget";
  if (!core::Given(contRect, kApi)) return paramErr;
  const std::optional<appearance::ThemeWindowGeometry> frame =
      appearance::ThemeWindowGeometry::Of(flavor, *contRect, metrics);
  // An unknown flavour and an unknown widget both end as an empty optional, so one test rejects
  // either before anything is logged or drawn.
  const std::optional<Rect> box = frame ? frame->Widget(widget) : std::nullopt;
  if (!box) return paramErr;
  OpaqueGrafPtr& port = qd::CurrentPort();
  qd::LogDrawing(kApi, port, [&] {
    return Described(flavor, *contRect, state, attributes) + " widget " + std::to_string(widget);
  });
  DrawWidget(port, *box, state);
  return noErr;
}

OSStatus DrawThemeWindowFrame(ThemeWindowType flavor, const Rect* contRect, ThemeDrawState state,
                              const ThemeWindowMetrics* metrics, ThemeWindowAttributes attributes,
                              WindowTitleDrawingUPP titleProc, SRefCon titleData) {
  constexpr const char* kApi = "DrawThemeWindowFrame";
  if (!core::Given(contRect, kApi)) return paramErr;
  const std::optional<appearance::ThemeWindowGeometry> frame =
      appearance::ThemeWindowGeometry::Of(flavor, *contRect, metrics);
  if (!frame) return paramErr;
  OpaqueGrafPtr& port = qd::CurrentPort();
  qd::LogDrawing(kApi, port, [&] {
    return Described(flavor, *contRect, state, attributes) +
           (metrics != nullptr ? " size " + std::to_string(metrics->metricSize) : std::string());
  });
  // The order matters, as each step paints over the one before: outline, bar, widgets, then the
  // caller's title. The bar lies one pixel inside the structure, so filling it leaves the outline
  // whole. The content's inside is not painted.
  qd::FrameLocalRect(port, frame->Structure(), kGrey);
  const Rect bar = frame->TitleBar();
  qd::PaintLocalRect(port, bar, state == kThemeStateInactive ? kInactiveTitle : kActiveTitle,
                     srcCopy);
  const std::pair<ThemeWindowAttributes, ThemeTitleBarWidget> widgets[] = {
      {kThemeWindowHasCloseBox, kThemeWidgetCloseBox},
      {kThemeWindowHasCollapseBox, kThemeWidgetCollapseBox},
      {kThemeWindowHasFullZoom, kThemeWidgetZoomBox}};
  for (const auto& [attribute, widget] : widgets) {
    // One shared bit is enough, so a mask made of several bits matches when any of them is set.
    // Widget is dereferenced without a test because these three codes have slots; a new row needs
    // its slot in SlotOf first.
    if ((attributes & attribute) != 0) DrawWidget(port, *frame->Widget(widget), state);
  }
  // The title routine is optional. It gets a pointer to the local bar, valid only during the call,
  // and is told the device is in colour from 8 bits a pixel up: depth 1 gives false, 8 and 32 give
  // true.
  if (titleProc != nullptr) {
    const SInt16 depth = port.pixMap->map.pixelSize;
    titleProc(&bar, depth, depth >= kColorDepth, titleData);
  }
  return noErr;
}
