/*
 * Places pop-up menus on the screen and swaps the system font they are drawn in. PopUpMenuAt
 * measures the menu, finds the usable screen area and shifts the menu to fit before it opens.
 * Since the size depends on the current system font, a SwapSystemFont has to be alive before
 * PopUpMenuAt is called and until it returns.
 */
#include "carbon/items/MenuPlacement.h"

#include <algorithm>
#include <limits>

#include <mac/Events.h>
#include <mac/Fonts.h>

#include "carbon/drawing/MacFonts.h"
#include "carbon/windows/ScreenBounds.h"

namespace {

// Menus keep this far from the edges of their screen's area.
constexpr int32_t kScreenMargin = 10;
// The system font's number, which a port's text font names for the application font.
constexpr int16_t kApplicationFontNumber = 1;

bool Contains(const Rect& rect, Point point) {
  return point.v >= rect.top && point.v < rect.bottom && point.h >= rect.left &&
         point.h < rect.right;
}

short ToShort(int32_t value) {
  return static_cast<short>(std::clamp<int32_t>(value, std::numeric_limits<short>::min(),
                                                std::numeric_limits<short>::max()));
}

// The area the menu must stay in: the screen under the point, else the main screen.
bool MenuArea(Point point, Rect& area) {
  if (!GetScreenAvailableBoundsAtPoint(point, area) && !GetMainScreenAvailableBounds(area)) {
    return false;
  }
  area.top = ToShort(area.top + kScreenMargin);
  area.left = ToShort(area.left + kScreenMargin);
  area.bottom = ToShort(area.bottom - kScreenMargin);
  area.right = ToShort(area.right - kScreenMargin);
  return true;
}

// GetMouse answers in the current port's local coordinates, so the point is converted before it is
// compared with screen rectangles.
Point MouseLocation() {
  Point mouse{};
  GetMouse(&mouse);
  LocalToGlobal(&mouse);
  return mouse;
}

}  // namespace

int32_t PopUpMenuAt(MenuRef menu, const Rect& anchor, bool below) {
  CalcMenuSize(menu);
  const int32_t width = GetMenuWidth(menu);
  const int32_t height = GetMenuHeight(menu);
  int32_t top = below ? anchor.bottom : anchor.top + 1;
  int32_t left = below ? anchor.left + 1 : anchor.right - 1;

  const Point mouse = MouseLocation();
  // The mouse decides the screen when it is over the anchor; otherwise the menu's intended corner
  // does.
  const Point where = Contains(anchor, mouse) ? mouse : Point{ToShort(top), ToShort(left)};
  if (Rect area{}; MenuArea(where, area)) {
    // A menu that would run past the bottom is moved up: with an area bottom of 700, a height of
    // 200 and a top of 600, it opens at 500. Below an anchor, a menu taller than the area starts
    // at the area's top.
    if (top + height > area.bottom) {
      top = area.bottom - height;
      if (below) top = std::max<int32_t>(top, area.top);
    }
    if (!below && left + width > area.right) left = anchor.left - width;
  }
  return PopUpMenuSelect(menu, ToShort(top), ToShort(left), 0);
}

SwapSystemFont::SwapSystemFont(int32_t fontCode, bool forceRoman)
    : savedFamily_(LMGetSysFontFam()), savedSize_(LMGetSysFontSize()) {
  int16_t family = 0;
  int16_t size = 0;
  uint8_t style = 0;
  GetFontSpec(fontCode, family, size, style, forceRoman);
  Apply(family, size);
}

SwapSystemFont::SwapSystemFont(WindowRef window)
    : savedFamily_(LMGetSysFontFam()), savedSize_(LMGetSysFontSize()) {
  CGrafPtr port = GetWindowPort(window);
  int16_t family = GetPortTextFont(port);
  if (family == kApplicationFontNumber) family = LMGetApFontID();
  Apply(family, GetPortTextSize(port));
}

SwapSystemFont::~SwapSystemFont() {
  Apply(savedFamily_, savedSize_);
}

void SwapSystemFont::Apply(int16_t family, int16_t size) {
  LMSetSysFontFam(family);
  LMSetSysFontSize(size);
  // The menu manager measures afresh in the new font.
  LMSetLastSPExtra(-1);
}
