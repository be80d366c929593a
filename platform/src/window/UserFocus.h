// The user-focus window, where key events go.
#pragma once

#include "window/WindowRecord.h"

namespace window {

// The window SetUserFocusWindow chose while it is live and visible, else the front visible
// non-floating window; null when there is none.
OpaqueWindowPtr* UserFocusWindow();

}  // namespace window
