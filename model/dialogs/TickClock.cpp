#include "model/dialogs/TickClock.h"

#include <mac/Events.h>

uint32_t GetTickMilliseconds() {
  return TicksToMilliseconds(TickCount());
}
