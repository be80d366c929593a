/*
 * Puts one process-wide TimerSlotTable behind static functions. Calls pass straight through,
 * except that CreateTimer supplies the current tick time and RunTimers turns the tracker into an
 * action. Loading the module also registers RemoveTimersOf with CallbackTimers, which lets the
 * handle layer drop an owner's timers through a function pointer.
 */
#include "model/dialogs/TimerTable.h"

#include "frame/Lasting.h"
#include "handles/CallbackTimers.h"
#include "model/dialogs/TickClock.h"
#include "model/dialogs/TimerSlotTable.h"
#include "model/dialogs/ZEKTracker.h"

namespace {

// The object model's procedures run inside their plug-in's host context.
struct ModelTimers : TimerSlotTable {
  // skipRunning stays false, so a procedure that causes the table to be served again can be
  // entered again while its timer is due.
  ModelTimers() noexcept : TimerSlotTable({.inOwnerContext = true}) {}
};

// Never destroyed, so handle objects deleted at exit or unload still take their timers out.
TimerSlotTable& Timers() {
  // Built on first use, so a call made during static initialisation already finds a table.
  static Tessel::Lasting<ModelTimers> table(Tessel::TeardownRank::Tables);
  return *table;
}

}  // namespace

uint32_t TimerTable::CreateTimer(ZEKSpace::CallbackTarget* owner, uint32_t delayMs,
                                 uint32_t abortMask, const TimerProcs& procs) {
  // The start time comes from the tick clock, so the now given to RunTimers must be on that clock
  // too, or due times would not compare.
  return Timers().CreateTimer(owner, delayMs, abortMask, procs, GetTickMilliseconds());
}

uint32_t TimerTable::NextTimerID() {
  return Timers().NextTimerID();
}

void TimerTable::AddTimer(const TimerRecord& record) {
  Timers().AddTimer(record);
}

const TimerRecord* TimerTable::FindTimer(uint32_t id) {
  return Timers().FindTimer(id);
}

void TimerTable::AbortTimer(uint32_t id) {
  Timers().AbortTimer(id);
}

void TimerTable::RemoveTimer(uint32_t id) noexcept {
  Timers().RemoveTimer(id);
}

void TimerTable::RemoveTimersOf(const ZEKSpace::CallbackTarget* owner) noexcept {
  Timers().RemoveTimersOf(owner);
}

void TimerTable::Clear() noexcept {
  Timers().Clear();
}

void TimerTable::RunTimers(ZEKTracker* tracker, bool checkAborts, uint32_t now) {
  // Without a tracker, or with checkAborts off, the action passed is none, and the tracker is not
  // touched.
  const bool aborts = checkAborts && tracker != nullptr;
  Timers().RunTimers(now, aborts ? tracker->GetAction() : TrackerAction::kNone);
}

int32_t TimerTable::SlotOf(uint32_t id) {
  return Timers().SlotOf(id);
}

int32_t TimerTable::GetTopIndex() {
  return Timers().GetTopIndex();
}

std::size_t TimerTable::Count() {
  return Timers().Count();
}

namespace {

// Installed when the module loads, before any handle registry is built.
const struct CallbackTimersInstaller {
  CallbackTimersInstaller() { ZEKSpace::CallbackTimers::Install(&TimerTable::RemoveTimersOf); }
} gCallbackTimersInstaller;

}  // namespace
