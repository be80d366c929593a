// Each window's root control, which embeds the others and keeps the window's keyboard focus.
#pragma once

#include "controls/ControlRecord.h"

namespace controls {

// The root control, made on first need.
OpaqueControlRef& RootOf(OpaqueWindowPtr& window);
bool IsRoot(const OpaqueControlRef& control);

// A control in the window's root, visible and active, with its event target inside the root's.
OpaqueControlRef& MakeControl(OpaqueWindowPtr& window, OSType kind, const Rect& bounds);

}  // namespace controls
