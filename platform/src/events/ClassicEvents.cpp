// The tick clock, event time and the polled input state. Polling calls take one tick.
#include <array>
#include <cstring>

#include "core/Arguments.h"
#include "events/EventState.h"
#include "mac/CarbonEvents.h"
#include "mac/Events.h"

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

void GetKeys(KeyMap theKeys) {
  if (!core::Given(theKeys, "GetKeys")) return;
  events::EventState& events = events::State();
  std::array<UInt8, events::kVirtualKeys / 8> bytes{};
  for (std::size_t key = 0; key < events::kVirtualKeys; ++key) {
    if (events.keys.test(key)) bytes[key >> 3] |= static_cast<UInt8>(1u << (key & 7));
  }
  std::memcpy(theKeys, bytes.data(), bytes.size());
  events.clock.AdvanceOneTick();
}

UInt32 GetCurrentKeyModifiers() {
  events::EventState& events = events::State();
  const UInt32 modifiers = events.modifiers;
  events.clock.AdvanceOneTick();
  return modifiers;
}

// Nothing is ever queued yet, and the input has run out, which releases every key.
Boolean GetNextEvent(EventMask /*eventMask*/, EventRecord* theEvent) {
  if (!core::Given(theEvent, "GetNextEvent")) return false;
  events::EventState& events = events::State();
  events.keys.reset();
  events.modifiers = 0;
  *theEvent = {nullEvent, 0, TickCount(), {0, 0}, 0};
  events.clock.AdvanceOneTick();
  return false;
}
