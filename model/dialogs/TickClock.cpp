/*
 * Puts the platform's tick count on the millisecond clock: 60 ticks give 1000.
 */
#include "model/dialogs/TickClock.h"

#include "frame/ZEKPlatformServices.h"

uint32_t GetTickMilliseconds() {
  return TicksToMilliseconds(ZEKPlatformServices::Get().GetTickCount());
}
