/*
 * Reads and moves the virtual clock; Run also plays events up to its end time.
 */
#include "sim/Clock.h"

#include <limits>

#include "events/EventState.h"
#include "events/ModalLoops.h"

namespace sim {

uint64_t NowMicros() {
  return events::State().clock.Now();
}

void Advance(uint64_t microseconds) {
  events::State().clock.Advance(microseconds);
}

void Run(uint64_t microseconds) {
  const uint64_t now = events::State().clock.Now();
  // Clamps the end time: with 5 microseconds left before the maximum, a run of 10 stops at the
  // maximum instead of wrapping.
  const uint64_t end = std::numeric_limits<uint64_t>::max();
  events::PlayUntil(microseconds > end - now ? end : now + microseconds);
}

}  // namespace sim
