// The virtual clock: microseconds since the process's virtual epoch, starting at
// config.startMicros.
#pragma once

#include <cstdint>

namespace sim {

uint64_t NowMicros();
// Moves time only; no timer fires.
void Advance(uint64_t microseconds);
// Plays the application loop for the time: script steps apply, the events they queue are
// dispatched, and the timers that fall due fire one at a time in (due, installation) order, each
// with the clock at its due time. Timers may install, remove and reschedule timers meanwhile. It
// never starves.
void Run(uint64_t microseconds);

}  // namespace sim
