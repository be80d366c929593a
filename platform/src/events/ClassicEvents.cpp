// The tick clock and event time.
#include "core/Arguments.h"
#include "events/EventState.h"
#include "mac/CarbonEvents.h"
#include "mac/Events.h"

// Reads the one virtual clock in three units: ticks of a sixtieth of a second, whole microseconds
// split into two 32-bit halves, and seconds as a floating-point EventTime.
UInt32 TickCount() {
  return static_cast<UInt32>(events::State().clock.Ticks());
}

void Microseconds(UnsignedWide* microTickCount) {
  if (!core::Given(microTickCount, "Microseconds")) return;
  const uint64_t now = events::State().clock.Now();
  *microTickCount = {static_cast<UInt32>(now), static_cast<UInt32>(now >> 32)};
}

EventTime GetCurrentEventTime() {
  return static_cast<EventTime>(events::State().clock.Now()) / 1e6;
}
