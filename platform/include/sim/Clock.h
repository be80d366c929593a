// The virtual clock: microseconds since the process's virtual epoch, starting at
// config.startMicros.
#pragma once

#include <cstdint>

namespace sim {

uint64_t NowMicros();
// Moves time only; no timer fires.
void Advance(uint64_t microseconds);
// Moves time, firing the timers that fall due one at a time in (due, installation) order, each
// with the clock at its due time. Timers may install, remove and reschedule timers meanwhile.
void Run(uint64_t microseconds);

}  // namespace sim
