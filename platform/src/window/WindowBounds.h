// Geometry changes: the structure follows the content, the ports follow the structure.
#pragma once

#include "window/WindowRecord.h"

namespace window {

// After the content or the attributes changed: a custom definition's regions are asked again, the
// structure recomputed and the store and ports placed; the frame is drawn again when the size
// changed (or always, when redraw). Answers false when the window was disposed meanwhile.
bool Reshape(OpaqueWindowPtr& window, bool redraw = false);

}  // namespace window
