// Loops that pull events from the queue and dispatch them through the dispatcher target.
#pragma once

#include <cstdint>

namespace events {

// Plays the application loop until the clock reaches until: steps apply, timers fire and events
// are dispatched. It never starves.
void PlayUntil(uint64_t until);

}  // namespace events
