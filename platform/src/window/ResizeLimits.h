// The content sizes a user resize of a window keeps to.
#pragma once

#include "window/WindowRecord.h"

namespace window {

// As GrowWindow takes them: {min height, min width, max height, max width}.
Rect ResizeLimitsOf(const OpaqueWindowPtr& window);

}  // namespace window
