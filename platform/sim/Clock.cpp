#include "sim/Clock.h"

#include <limits>

#include "events/EventState.h"

namespace sim {

uint64_t NowMicros() {
  return events::State().clock.Now();
}

void Advance(uint64_t microseconds) {
  events::State().clock.Advance(microseconds);
}

void Run(uint64_t microseconds) {
  events::EventState& events = events::State();
  const uint64_t now = events.clock.Now();
  const uint64_t end = std::numeric_limits<uint64_t>::max();
  events.timers.RunUntil(events.clock, microseconds > end - now ? end : now + microseconds);
}

}  // namespace sim
