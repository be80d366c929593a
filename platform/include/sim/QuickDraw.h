// Test controls and observers of QuickDraw.
#pragma once

#include <cstdint>

#include "mac/QuickDraw.h"
#include "world/ShownCursor.h"

namespace sim {

// A device handle whose master pointer is null, first in the device list until Reset, so code
// that walks the devices meets it.
GDHandle InjectEmptyDevice();

ShownCursor CurrentCursor();
// Whether HideCursor calls outnumber ShowCursor calls.
bool IsCursorHidden();
// InitCursor calls in this world.
int InitCursorCount();

// QDFlushPortBuffer calls for the port.
int FlushCount(CGrafPtr port);
// SetPort and SetGWorld calls that named a disposed port; they are ignored.
int IgnoredPortSwitches();

// The port's pixel at local (h, v) as 0xAARRGGBB; 0 outside its bounds or for a bad port.
uint32_t PortPixel(CGrafPtr port, short h, short v);

// The bytes that the pixel stores of all ports and windows hold now, with the few megabytes of
// released pixels kept for reuse, and the most they held since ResetPixelBytesPeak. A store holds
// bytes only for the parts drawn into.
struct PixelBytes {
  uint64_t now;
  uint64_t peak;
};
PixelBytes HeldPixelBytes();
void ResetPixelBytesPeak();

}  // namespace sim
