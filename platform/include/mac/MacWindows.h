// Windows. None exist yet; the positioning bounds of the screens are here already.
#pragma once

#include "mac/QuickDraw.h"

typedef struct OpaqueWindowPtr* WindowRef;
typedef WindowRef WindowPtr;

// The device's rectangle; on the main screen without the menu bar and the dock band.
OSStatus GetAvailableWindowPositioningBounds(GDHandle inDevice, Rect* outAvailableRect);
