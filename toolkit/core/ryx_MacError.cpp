/*
 * Turns a platform status into an exception whose text names the number.
 */
#include "toolkit/core/ryx_MacError.h"

#include <cinttypes>
#include <cstdio>

#include <mac/CarbonEvents.h>
#include <mac/MacErrors.h>

namespace RYX {

MacError::MacError(OSStatus status) noexcept
    : std::runtime_error("A Mac OS routine returned an error value"), status_(status) {
  // Even -2147483648 gives 49 characters and a terminator, so the 64 bytes suffice.
  std::snprintf(text_, sizeof text_, "A Mac OS routine returned error value %" PRId32, status);
}

OSStatus CheckMacError(OSStatus status) {
  if (status != noErr && status != eventNotHandledErr) throw MacError(status);
  return status;
}

}  // namespace RYX
