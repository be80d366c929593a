// The world's events: the clock, the timer queue, the main loop and application target, the
// event queue with the input script that feeds it, the running loops, and the input state that
// polling reads.
#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "events/Clock.h"
#include "events/EventQueue.h"
#include "events/InputScript.h"
#include "events/TimerQueue.h"
#include "mac/CarbonEvents.h"

struct OpaqueWindowPtr;

namespace events {

struct HandlerCall;

inline constexpr std::size_t kVirtualKeys = 128;

// A running loop: the application's, or an app-modal one for its window.
struct LoopFrame {
  const char* api;
  OpaqueWindowPtr* window = nullptr;
  bool quit = false;
};

// A classic record PostEvent queued, for the test's log.
struct PostedRecord {
  UInt16 what;
  uintptr_t message;
  Point where;
};

struct EventState {
  bool started = false;  // the clock's start and the world's own records are set at first use
  Clock clock;
  TimerQueue timers;
  OpaqueEventLoopRef* mainLoop = nullptr;
  OpaqueEventTargetRef* applicationTarget = nullptr;
  OpaqueEventTargetRef* dispatcherTarget = nullptr;
  std::bitset<kVirtualKeys> keys;
  UInt32 modifiers = 0;
  std::vector<HandlerCall*> runningCalls;  // the handlers running now, innermost last

  EventQueue queue;
  ScriptState script;
  InputState input;
  // The modifiers and buttons of the event pulled last, for GetCurrentEvent...
  UInt32 currentModifiers = 0;
  UInt32 currentButtons = 0;
  // The serials of the windows whose update was generated at the instant given, so an update the
  // loop leaves unserved comes again only after time has moved. Serials, as a window made at the
  // same instant may reuse a disposed one's address.
  std::vector<uint32_t> updatedNow;
  uint64_t updatedAt = 0;

  std::vector<LoopFrame*> loops;           // innermost last
  std::vector<OpaqueWindowPtr*> appModal;  // the app-modal states, innermost last
  bool quitRequested = false;              // QuitEventLoop, until a wait returns for it

  uint64_t idleMicros = 0;  // waited or polled since the script ran out
  bool poisoned = false;    // a loop starved: every later wait throws
  std::string starvation;   // the report of the starved loop
  std::vector<PostedRecord> posted;
};

// The world's events, started.
EventState& State();

}  // namespace events
