#pragma once

#include <mac/CarbonEvents.h>

#include "frame/NoCopy.h"

namespace RYX {

// One event-loop timer on the current event loop, removed when the holder goes. Its procedure
// runs as a platform callback, so nothing it throws reaches the platform; it may destroy the
// holder, and so remove the timer, from inside its own call.
class EventLoopTimer : public Tessel::NoCopy {
 public:
  using TickProc = void (*)(void* data);

  // MacError when the platform refuses; nothing is installed then.
  EventLoopTimer(EventTimerInterval delay, EventTimerInterval interval, TickProc tick, void* data);
  ~EventLoopTimer();

 private:
  static void Fire(EventLoopTimerRef timer, void* self);

  TickProc tick_;
  void* data_;
  EventLoopTimerUPP upp_;
  EventLoopTimerRef ref_ = nullptr;
};

}  // namespace RYX
