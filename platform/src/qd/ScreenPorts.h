// Ports that draw onto the screen: free ports and the Window Manager port. What they draw lands in
// their own store and, where visible windows lie, in the structure store of the front-most one.
#pragma once

#include <vector>

#include "qd/Port.h"

namespace qd {

// A visible window's structure store: the global point of its pixel (0, 0) and the part of it
// that shows (global).
struct ScreenLayer {
  PixelStore* store;
  Point origin;
  MacRegion shows;
};

// The visible windows' layers, front to back; the window manager answers.
std::vector<ScreenLayer> ScreenLayers();

// The bounding box of every screen.
Rect DesktopBounds();

// A port on the screen over the desktop, at the main screen's depth, with a store made at first
// use.
OpaqueGrafPtr* NewScreenPort();

}  // namespace qd
