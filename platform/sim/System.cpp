/*
 * Overrides what the current world says about its system: Gestalt values, with the system version
 * as one of them, and whether the application is in front.
 */
#include "sim/System.h"

#include "core/World.h"
#include "mac/Gestalt.h"

namespace sim {

void SetSystemVersion(SInt32 bcd) {
  SetGestalt(gestaltSystemVersion, bcd);
}

void SetGestalt(OSType selector, SInt32 value) {
  core::TheWorld().system.gestaltChanges[selector] = value;
}

void RemoveGestalt(OSType selector) {
  // The entry is kept with an empty value instead of being erased, so a removed selector can be
  // told from one that was never changed.
  core::TheWorld().system.gestaltChanges[selector] = std::nullopt;
}

void SetFrontProcess(bool applicationInFront) {
  core::TheWorld().system.applicationInFront = applicationInFront;
}

const std::vector<short>& Beeps() {
  return core::TheWorld().system.beeps;
}

}  // namespace sim
