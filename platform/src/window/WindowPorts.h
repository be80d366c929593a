// A window's two ports over its one pixel store, and the visible regions of every window's
// content port.
#pragma once

#include "window/WindowRecord.h"

namespace window {

// The store of the structure's size and the content and structure ports over it.
void MakePorts(OpaqueWindowPtr& window);
// After the geometry changed: the store follows the structure's size (keeping its pixels) and the
// ports their places in it. Ports keep their origins.
void PlacePorts(OpaqueWindowPtr& window);
void DisposePorts(OpaqueWindowPtr& window);

// The content port's visible region from the window's uncovered content (∩ the update region
// while updating).
void ApplyVisibleRegion(OpaqueWindowPtr& window);
// Recomputes every window's uncovered content after a change of order, visibility or geometry.
// What became uncovered is exposed: added to the update region and erased with the window's
// background, except for the quiet window.
void UpdateVisibility(const OpaqueWindowPtr* quiet = nullptr);

}  // namespace window
