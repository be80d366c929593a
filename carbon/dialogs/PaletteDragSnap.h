#pragma once

#include <optional>

#include <mac/MacWindows.h>

// How far a floating window dragged by the user moves to meet the nearest window or screen
// edge. structure is the proposed structure bounds of window. A tabbed palette snaps with the
// extent of its whole dock and never against its own dock's windows; one whose title bar is
// hidden (a group docked below another) does not snap: nullopt. The offset (v, h) is the amount
// to add to the proposed bounds. A window whose bounds read -30580 is passed over; any other
// failure throws.
std::optional<Point> ComputeWindowSnap(WindowRef window, const Rect& structure);
