#include "model/dialogs/TickClock.h"

#include <mac/Events.h>

uint32_t GetTickMilliseconds() {
  return static_cast<uint32_t>(uint64_t{TickCount()} * 50 / 3);
}
