// A window's bounds for the draggers: a failure throws OSStatusException.
#pragma once

#include <mac/MacWindows.h>

#include "carbon/windows/OSStatusException.h"

inline Rect DraggedWindowBounds(WindowRef window, WindowRegionCode code) {
  Rect bounds{};
  ThrowIfOSStatus(GetWindowBounds(window, code, &bounds));
  return bounds;
}
