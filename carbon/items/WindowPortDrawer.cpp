/*
 * Builds a drawer that makes the window's port current and covers its full bounds, or an empty
 * rectangle without a window.
 */
#include "carbon/items/WindowPortDrawer.h"

#include <mac/MacWindows.h>

#include "carbon/windows/MacRect.h"
#include "model/dialogs/ZEKItem.h"

MacDrawer MakeWindowPortDrawer(const ZEKItem& item) {
  const WindowRef window = item.GetWindowRef();
  Rect port{};
  if (window != nullptr) GetWindowPortBounds(window, &port);
  return MacDrawer(GetWindowPortOf(window), ToZEKRect(port), item.GetFont(),
                   item.IsRomanInputForced(), DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
}
