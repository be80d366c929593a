// A window's two ports over its one pixel store, and the visible regions of every window's
// content port.
#pragma once

#include "window/WindowRecord.h"

namespace window {

// The store of the structure's size; a custom definition's structure port has the structure's
// global rectangle as bounds, so the definition draws in global coordinates. and the content and
// structure ports over it.
void MakePorts(OpaqueWindowPtr& window);
// After the geometry changed: the store follows the structure's size (keeping its pixels) and the
// ports their places in it. Ports keep their origins.
void PlacePorts(OpaqueWindowPtr& window);
void DisposePorts(OpaqueWindowPtr& window);

// The content port's visible region from the window's uncovered content (∩ the update region
// while updating).
void ApplyVisibleRegion(OpaqueWindowPtr& window);
// The part of the window's structure that no visible window in front covers (global); empty for a
// hidden window.
MacRegion ShownStructure(OpaqueWindowPtr& window);
// Recomputes every window's uncovered content after a change of order, visibility or geometry.
// What became uncovered is exposed: added to the update region and erased with the window's
// background, except for the quiet window. A custom definition draws its frame again where more of
// it shows.
void UpdateVisibility(const OpaqueWindowPtr* quiet = nullptr);

}  // namespace window
