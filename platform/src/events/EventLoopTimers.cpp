// Event-loop timers on the world's timer queue. InstallEventLoopTimer can be made to fail.
#include <cmath>
#include <memory>
#include <optional>

#include "core/Arguments.h"
#include "core/FaultList.h"
#include "core/Records.h"
#include "events/EventRecords.h"
#include "events/EventState.h"
#include "mac/MacErrors.h"

namespace {

// Longer spans count as never: no test runs that long.
constexpr double kLongestMicros = 4.0e18;

// Microseconds in a span of seconds; nothing for forever, a negative span or NaN.
std::optional<uint64_t> Micros(EventTimerInterval seconds) {
  const double micros = seconds * 1e6;
  // The negated test rejects NaN together with negative spans. The upper limit also keeps llround
  // within a signed 64-bit result.
  if (!(micros >= 0) || micros > kLongestMicros) return std::nullopt;
  return static_cast<uint64_t>(std::llround(micros));
}

std::optional<uint64_t> DueAfter(EventTimerInterval delay) {
  const std::optional<uint64_t> micros = Micros(delay);
  // An empty result travels on to the timer queue as the due time of a timer that has none. A
  // delay of 0 is different: it is due at the present time.
  if (!micros) return std::nullopt;
  return events::State().clock.Now() + *micros;
}

// 0 (fire once) for 0, forever and anything not positive; at least a microsecond otherwise.
uint64_t Period(EventTimerInterval interval) {
  if (!(interval > 0)) return 0;
  const std::optional<uint64_t> micros = Micros(interval);
  // A period of 0 means fire once, so a tiny positive interval must not round down to it:
  // 0.0000001 seconds is 0.1 microseconds, rounds to 0 and is raised to 1.
  return micros ? std::max<uint64_t>(*micros, 1) : 0;
}

OpaqueEventLoopTimerRef* VerifyTimer(EventLoopTimerRef timer, const char* api,
                                     const char* disposedWhat = core::kUseAfterDispose) {
  const sim::ObjectKind kinds[] = {OpaqueEventLoopTimerRef::kKind};
  // The caller chooses the wording for a disposed timer, which lets RemoveEventLoopTimer report a
  // second removal as such.
  return static_cast<OpaqueEventLoopTimerRef*>(core::Verify(timer, kinds, api, disposedWhat));
}

// A disposed procedure is misuse and fires nothing.
void Fire(OpaqueEventLoopTimerRef* timer, events::TimerUpp* upp, void* userData) {
  // Verified at each firing, since the procedure can be disposed after InstallEventLoopTimer
  // accepted it.
  if (events::TimerUpp::Verify(upp, "EventLoopTimer firing") != nullptr) {
    upp->proc()(timer, userData);
  }
}

}  // namespace

EventLoopTimerUPP NewEventLoopTimerUPP(EventLoopTimerProcPtr userRoutine) {
  return reinterpret_cast<EventLoopTimerUPP>(
      events::TimerUpp::New(userRoutine, "NewEventLoopTimerUPP"));
}

void DisposeEventLoopTimerUPP(EventLoopTimerUPP userUPP) {
  events::TimerUpp::DisposeReference(userUPP, "DisposeEventLoopTimerUPP");
}

OSStatus InstallEventLoopTimer(EventLoopRef inEventLoop, EventTimerInterval inFireDelay,
                               EventTimerInterval inInterval, EventLoopTimerUPP inTimerProc,
                               void* inTimerData, EventLoopTimerRef* outTimer) {
  constexpr const char* kApi = "InstallEventLoopTimer";
  if (const auto failure = core::InjectedFailure(sim::Api::InstallEventLoopTimer, memFullErr)) {
    return *failure;
  }
  if (core::VerifyAs<OpaqueEventLoopRef>(inEventLoop, kApi) == nullptr) return paramErr;
  events::TimerUpp* upp = events::TimerUpp::Verify(inTimerProc, kApi);
  // Checked before the record is made, so a refused call leaves neither a record nor a queued
  // timer behind.
  if (upp == nullptr || !core::Given(outTimer, kApi)) return paramErr;
  // The record must exist first, because the queued callback captures its address; the queue's id
  // is then stored in it for later removal or rescheduling.
  OpaqueEventLoopTimerRef* timer = core::AddRecord(std::make_unique<OpaqueEventLoopTimerRef>());
  timer->id =
      events::State().timers.Install(DueAfter(inFireDelay), Period(inInterval),
                                     [timer, upp, inTimerData] { Fire(timer, upp, inTimerData); });
  *outTimer = timer;
  return noErr;
}

OSStatus RemoveEventLoopTimer(EventLoopTimerRef inTimer) {
  OpaqueEventLoopTimerRef* timer =
      VerifyTimer(inTimer, "RemoveEventLoopTimer", events::kRemovedTwice);
  if (timer == nullptr) return paramErr;
  // The queue entry goes first: its callback holds a plain pointer to the record disposed next.
  events::State().timers.Remove(timer->id);
  core::DisposeRecord(*timer);
  return noErr;
}

OSStatus SetEventLoopTimerNextFireTime(EventLoopTimerRef inTimer, EventTimerInterval inNextFire) {
  const OpaqueEventLoopTimerRef* timer = VerifyTimer(inTimer, "SetEventLoopTimerNextFireTime");
  if (timer == nullptr) return paramErr;
  // Only the next due time is passed on, counted from now and not from the earlier due time. A
  // forever span passes an empty one.
  events::State().timers.Reschedule(timer->id, DueAfter(inNextFire));
  return noErr;
}

EventLoopRef GetMainEventLoop() {
  return events::State().mainLoop;
}

EventLoopRef GetCurrentEventLoop() {
  // The same loop as GetMainEventLoop returns, whatever the caller.
  return events::State().mainLoop;
}
