/*
 * Works out where a theme window's title bar, widgets and outer frame fall around a given content
 * rectangle. The factory checks the flavour and settles the title height; after that each
 * rectangle is derived afresh from the stored content, height and side flag. Widgets and structure
 * both start from the title bar, so a change to the bar moves them too. Results are saturated to
 * 16-bit coordinates, and nothing is drawn here.
 */
#include "appearance/ThemeWindowGeometry.h"

#include "qd/RectMath.h"

namespace appearance {

namespace {

constexpr int kDocumentTitleHeight = 22;
constexpr int kUtilityTitleHeight = 16;
constexpr int kWidgetInset = 5;  // the widget's side is the title height less this
constexpr int kFirstWidget = 4;  // from the content's edge along the bar
constexpr int kWidgetGap = 6;

Rect MakeRect(long top, long left, long bottom, long right) {
  return {qd::Saturate16(top), qd::Saturate16(left), qd::Saturate16(bottom), qd::Saturate16(right)};
}

std::optional<int> SlotOf(ThemeTitleBarWidget widget) {
  switch (widget) {
    case kThemeWidgetCloseBox:
      return 0;
    case kThemeWidgetCollapseBox:
      return 1;
    case kThemeWidgetZoomBox:
      return 2;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<ThemeWindowGeometry> ThemeWindowGeometry::Of(ThemeWindowType flavor,
                                                           const Rect& content,
                                                           const ThemeWindowMetrics* metrics) {
  if (flavor > kThemeUtilitySideWindow) return std::nullopt;
  const int own = flavor < kThemeUtilityWindow ? kDocumentTitleHeight : kUtilityTitleHeight;
  // A metrics size of 0 counts as not given, so the flavour's own height, 22 or 16, is used.
  const int size = metrics != nullptr && metrics->metricSize != 0 ? metrics->metricSize : own;
  return ThemeWindowGeometry(content, size, flavor == kThemeUtilitySideWindow);
}

Rect ThemeWindowGeometry::TitleBar() const {
  if (side_) {
    return MakeRect(content_.top, content_.left - titleHeight_, content_.bottom, content_.left);
  }
  return MakeRect(content_.top - titleHeight_, content_.left, content_.top, content_.right);
}

std::optional<Rect> ThemeWindowGeometry::Widget(ThemeTitleBarWidget widget) const {
  const std::optional<int> slot = SlotOf(widget);
  if (!slot) return std::nullopt;
  const int side = titleHeight_ - kWidgetInset;
  const Rect bar = TitleBar();
  const long across = (titleHeight_ - side) / 2;
  // At title height 22 the side is 17, across is 2, and the three slots start 4, 27 and 50 pixels
  // along the bar.
  const long along = kFirstWidget + *slot * (side + kWidgetGap);
  // The side bar runs downwards, so along becomes vertical and across horizontal.
  if (side_) {
    return MakeRect(bar.top + along, bar.left + across, bar.top + along + side,
                    bar.left + across + side);
  }
  return MakeRect(bar.top + across, bar.left + along, bar.top + across + side,
                  bar.left + along + side);
}

Rect ThemeWindowGeometry::Structure() const {
  const Rect bar = TitleBar();
  // The bar's top left corner is the outermost in both layouts, since a top bar shares the
  // content's left edge and a side bar its top edge. One formula therefore serves both.
  return MakeRect(bar.top - 1, bar.left - 1, content_.bottom + 1, content_.right + 1);
}

}  // namespace appearance
