// Test switches of Gestalt, the Process Manager and the beep.
#pragma once

#include <vector>

#include "mac/MacTypes.h"

namespace sim {

// Gestalt's 'sysv', in BCD (0x0922, 0x1000, 0x1010, 0x1020, ...).
void SetSystemVersion(SInt32 bcd);
void SetGestalt(OSType selector, SInt32 value);
// Gestalt then answers gestaltUndefSelectorErr for the selector.
void RemoveGestalt(OSType selector);

// With false another process is in front of the application.
void SetFrontProcess(bool applicationInFront);

// The duration of every SysBeep of this world, in order.
const std::vector<short>& Beeps();

}  // namespace sim
