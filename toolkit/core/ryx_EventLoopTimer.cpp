/*
 * Ties a Carbon event-loop timer to an object's lifetime and forwards each firing to a plain
 * procedure with its data. The timer's user data is the holder's own address, which is how the
 * static callback finds it again.
 */
#include "toolkit/core/ryx_EventLoopTimer.h"

#include <mac/MacErrors.h>

#include "handles/PlatformCallbackBoundary.h"
#include "toolkit/core/ryx_MacError.h"

namespace RYX {

EventLoopTimer::EventLoopTimer(EventTimerInterval delay, EventTimerInterval interval, TickProc tick,
                               void* data)
    : tick_(tick), data_(data), upp_(NewEventLoopTimerUPP(&EventLoopTimer::Fire)) {
  const OSStatus status =
      InstallEventLoopTimer(GetCurrentEventLoop(), delay, interval, upp_, this, &ref_);
  if (status != noErr) {
    // The destructor does not run when the constructor throws, so the UPP is disposed of here.
    DisposeEventLoopTimerUPP(upp_);
    throw MacError(status);
  }
}

EventLoopTimer::~EventLoopTimer() {
  RemoveEventLoopTimer(ref_);
  DisposeEventLoopTimerUPP(upp_);
}

void EventLoopTimer::Fire(EventLoopTimerRef, void* self) {
  // Copied first: the procedure may destroy the holder.
  const auto& timer = *static_cast<const EventLoopTimer*>(self);
  const TickProc tick = timer.tick_;
  void* const data = timer.data_;
  RunPlatformCallback([&] { tick(data); });
}

}  // namespace RYX
