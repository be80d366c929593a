#include "appearance/ThemeWindowGeometry.h"

#include "qd/RectMath.h"

namespace appearance {

namespace {

constexpr int kDocumentTitleHeight = 22;
constexpr int kUtilityTitleHeight = 16;
constexpr int kWidgetInset = 8;  // the widget's side is the title height less this
constexpr int kFirstWidgetLeft = 8;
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
                                                           const Rect& content) {
  if (flavor < kThemeUtilityWindow) return ThemeWindowGeometry(content, kDocumentTitleHeight);
  if (flavor <= kThemeUtilitySideWindow) return ThemeWindowGeometry(content, kUtilityTitleHeight);
  return std::nullopt;
}

Rect ThemeWindowGeometry::TitleBar() const {
  return MakeRect(content_.top - titleHeight_, content_.left, content_.top, content_.right);
}

std::optional<Rect> ThemeWindowGeometry::Widget(ThemeTitleBarWidget widget) const {
  const std::optional<int> slot = SlotOf(widget);
  if (!slot) return std::nullopt;
  const int side = titleHeight_ - kWidgetInset;
  const long top = content_.top - titleHeight_ + (titleHeight_ - side) / 2;
  const long left = content_.left + kFirstWidgetLeft + *slot * (side + kWidgetGap);
  return MakeRect(top, left, top + side, left + side);
}

Rect ThemeWindowGeometry::Structure() const {
  return MakeRect(content_.top - titleHeight_ - 1, content_.left - 1, content_.bottom + 1,
                  content_.right + 1);
}

}  // namespace appearance
