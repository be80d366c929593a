// The geometry of windows: ranks of classes, the standard frames' parts and every window's regions
// in global coordinates.
#pragma once

#include <optional>

#include "window/WindowRecord.h"

namespace window {

bool IsKnownClass(WindowClass windowClass);
// 3 for alerts and modals, 2 for the floating classes, 1 for the rest.
int Rank(WindowClass windowClass);
inline bool IsFloating(const OpaqueWindowPtr& window) {
  return Rank(window.windowClass) == 2;
}

// 22 px for movable alerts, movable modals and documents, 16 for floating and utility windows,
// none otherwise.
int TitleHeight(WindowClass windowClass);
// The standard frame: a 1-px line around the structure, with the title bar on top, or on the left
// with the side title bar attribute.
Rect StandardStructure(WindowClass windowClass, WindowAttributes attributes, const Rect& content);
// The title bar's rectangle of a standard window; empty without one.
Rect TitleBar(const OpaqueWindowPtr& window);

// The window's region for a code (0 title, 2 close, 3 zoom, 5 drag, 6 grow, 7 collapse,
// 32 structure, 33 content, 34 update, 40 global port), empty for a part the window lacks;
// nothing for any other code, or a part a custom definition says it has none of.
std::optional<MacRegion> Region(OpaqueWindowPtr& window, WindowRegionCode code);
MacRegion StructureRegion(OpaqueWindowPtr& window);

}  // namespace window
