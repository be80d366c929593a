/*
 * Records the duration of each beep in the world's list.
 */
#include "mac/Sound.h"

#include "core/World.h"

void SysBeep(short duration) {
  core::TheWorld().system.beeps.push_back(duration);
}
