// A screen of the world: its bounds in global coordinates, depth and flags.
#pragma once

#include "mac/MacTypes.h"

namespace sim {

struct ScreenConfig {
  Rect bounds{0, 0, 900, 1440};
  SInt16 depth = 32;  // 1, 8, 16 or 32
  bool main = true;   // carries the menu bar and the dock band
  bool active = true;
};

}  // namespace sim
