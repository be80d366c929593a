// The world's events: the clock, the timer queue, the main loop and application target, and the
// input state that polling reads.
#pragma once

#include <bitset>
#include <vector>

#include "events/Clock.h"
#include "events/TimerQueue.h"
#include "mac/CarbonEvents.h"

namespace events {

struct HandlerCall;

inline constexpr std::size_t kVirtualKeys = 128;

struct EventState {
  bool started = false;  // the clock's start and the world's own records are set at first use
  Clock clock;
  TimerQueue timers;
  OpaqueEventLoopRef* mainLoop = nullptr;
  OpaqueEventTargetRef* applicationTarget = nullptr;
  std::bitset<kVirtualKeys> keys;
  UInt32 modifiers = 0;
  std::vector<HandlerCall*> runningCalls;  // the handlers running now, innermost last
};

// The world's events, started.
EventState& State();

}  // namespace events
