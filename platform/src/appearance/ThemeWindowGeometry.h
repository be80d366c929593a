// The geometry of the theme's window frames: a title bar above the content, its three widgets and
// a one-pixel frame, shared by the window regions and the widget drawing.
#pragma once

#include <optional>

#include "mac/Appearance.h"

namespace appearance {

class ThemeWindowGeometry {
 public:
  // Nothing for flavours other than 0-9.
  static std::optional<ThemeWindowGeometry> Of(ThemeWindowType flavor, const Rect& content);

  Rect TitleBar() const;
  // The widgets in their fixed slots: close, collapse, zoom. Nothing for an unknown widget.
  std::optional<Rect> Widget(ThemeTitleBarWidget widget) const;
  Rect Structure() const;  // content, title bar and frame

 private:
  ThemeWindowGeometry(const Rect& content, int titleHeight)
      : content_(content), titleHeight_(titleHeight) {}

  Rect content_;
  int titleHeight_;
};

}  // namespace appearance
