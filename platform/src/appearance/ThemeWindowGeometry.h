// The geometry of the theme's window frames at a metrics size s: a title bar s high above the
// content (left of it for the utility side window), its three widgets and a one-pixel frame,
// shared by the window regions and the frame and widget drawing.
#pragma once

#include <optional>

#include "mac/Appearance.h"

namespace appearance {

class ThemeWindowGeometry {
 public:
  // Nothing for flavours other than 0-9. Without metrics (or at size 0) s is the flavour's own
  // title height.
  static std::optional<ThemeWindowGeometry> Of(ThemeWindowType flavor, const Rect& content,
                                               const ThemeWindowMetrics* metrics);

  Rect TitleBar() const;
  // The widgets in their fixed slots: close, collapse, zoom. Nothing for an unknown widget.
  std::optional<Rect> Widget(ThemeTitleBarWidget widget) const;
  Rect Structure() const;  // content, title bar and frame

 private:
  ThemeWindowGeometry(const Rect& content, int titleHeight, bool side)
      : content_(content), titleHeight_(titleHeight), side_(side) {}

  Rect content_;
  int titleHeight_;
  bool side_;  // the title bar runs down the left of the content
};

}  // namespace appearance
