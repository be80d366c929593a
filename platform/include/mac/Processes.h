// Process Manager: the application's process and the front process.
#pragma once

#include "mac/MacTypes.h"

struct ProcessSerialNumber {
  UInt32 highLongOfPSN;
  UInt32 lowLongOfPSN;
};

// Names the calling process wherever a process is expected.
inline constexpr UInt32 kCurrentProcess = 2;

OSErr GetCurrentProcess(ProcessSerialNumber* psn);
// The application, unless another process was brought to the front.
OSErr GetFrontProcess(ProcessSerialNumber* psn);
OSErr SameProcess(const ProcessSerialNumber* psn1, const ProcessSerialNumber* psn2,
                  Boolean* result);
