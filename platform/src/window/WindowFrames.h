// Drawing a window's frame into its structure port: the stand-in's own flat standard frames, or
// the custom definition's.
#pragma once

#include "window/WindowRecord.h"

namespace window {

// Frames are drawn while the window is visible; showing draws the frame.
void DrawFrame(OpaqueWindowPtr& window);
// The frame again, only within the global region.
void DrawFrameWithin(OpaqueWindowPtr& window, const MacRegion& limit);

}  // namespace window
