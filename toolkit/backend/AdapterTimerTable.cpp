#include "toolkit/backend/AdapterTimerTable.h"

#include <optional>

#include "frame/Lasting.h"
#include "handles/CallbackTarget.h"
#include "model/dialogs/TickClock.h"
#include "model/dialogs/TimerSlotTable.h"
#include "toolkit/core/ryx_EventLoopTimer.h"
#include "toolkit/core/ryx_MacError.h"

namespace ZEKSpace {
namespace {

constexpr EventTimerInterval kTickInterval = 0.05;

void DropEventLoopTimer() noexcept;

// Procedures run without a host context, as every procedure of the toolkit back end; one that
// runs an event loop is not entered again by the ticks inside it.
struct ToolkitTimers {
  TimerSlotTable table{{.skipRunning = true, .onEmpty = &DropEventLoopTimer}};
  // Installed with the first record and removed with the last.
  std::optional<RYX::EventLoopTimer> eventLoopTimer;
  bool closed = false;
};

// Never destroyed, so handles deleted at exit or unload still take their timers out.
ToolkitTimers& Timers() {
  static Tessel::Lasting<ToolkitTimers> timers(Tessel::TeardownRank::Tables);
  return *timers;
}

void DropEventLoopTimer() noexcept {
  Timers().eventLoopTimer.reset();
}

void Tick(void*) {
  Timers().table.RunTimers(GetTickMilliseconds());
}

}  // namespace

uint32_t AdapterTimerTable::CreateTimer(CallbackTarget* owner, uint32_t delayMs, uint32_t abortMask,
                                        ZEKTimerProc proc, ZEKTimerAbortProc abortProc) {
  ToolkitTimers& timers = Timers();
  if (timers.closed) return 0;
  if (!timers.eventLoopTimer) {
    try {
      timers.eventLoopTimer.emplace(0.0, kTickInterval, &Tick, nullptr);
    } catch (const RYX::MacError&) {
      return 0;
    }
  }
  try {
    return timers.table.CreateTimer(owner, delayMs, abortMask, OwnerTimerProcs{proc, abortProc},
                                    GetTickMilliseconds());
  } catch (...) {
    if (timers.table.Count() == 0) DropEventLoopTimer();
    throw;
  }
}

void AdapterTimerTable::AbortTimer(uint32_t id) {
  Timers().table.AbortTimer(id);
}

void AdapterTimerTable::AbortTimersOfOwner(const CallbackTarget* owner) noexcept {
  Timers().table.RemoveTimersOf(owner);
}

void AdapterTimerTable::Clear() noexcept {
  ToolkitTimers& timers = Timers();
  timers.closed = true;
  timers.table.Clear();
}

std::size_t AdapterTimerTable::Count() noexcept {
  return Timers().table.Count();
}

int32_t AdapterTimerTable::SlotOf(uint32_t id) noexcept {
  return Timers().table.SlotOf(id);
}

void AdapterTimerTable::ReopenForTesting() noexcept {
  Timers().closed = false;
}

}  // namespace ZEKSpace
