// The creation behind CreateNewWindow and CreateCustomWindow, without their faults, for windows
// the stand-in makes for itself (the standard alerts').
#pragma once

#include "mac/MacWindows.h"

struct OpaqueToolboxObjectClassRef;

namespace window {

// A new invisible window at the front of its rank; definition is null for a standard one.
OSStatus Create(WindowClass windowClass, WindowAttributes attributes, const Rect* contentBounds,
                OpaqueToolboxObjectClassRef* definition, WindowRef* outWindow, const char* api);

}  // namespace window
