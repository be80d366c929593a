/*
 * Holds one timer's schedule and calls its procedures with the argument type they were made for.
 * The variant's alternative selects the AsArgument overload, and RunFor decides whether the call
 * is wrapped in the owner's host context. Neither call changes the record; removing and
 * rescheduling are left to the table.
 */
#include "model/dialogs/TimerRecord.h"

#include <algorithm>

#include "handles/CallbackTarget.h"
#include "model/dialogs/HostContextScope.h"

TimerRecord::TimerRecord(ZEKSpace::CallbackTarget* owner, uint32_t delayMs, uint32_t abortMask,
                         uint32_t id, const TimerProcs& procs, uint32_t now)
    : owner_(owner),
      fireTime_(0),
      interval_(std::min(delayMs, kLongestInterval)),
      abortMask_(abortMask),
      id_(id),
      procs_(procs) {
  // With now 100 and a delay of 50 the fire time is 150; at 120 IsDue sees -30 and answers false,
  // at 150 it sees 0 and answers true.
  Reschedule(now);
}

namespace {

template <typename Call>
auto RunFor(const ZEKSpace::CallbackTarget& owner, bool inOwnerContext, Call call) {
  // The call's result passes through either way, so Fire gets its verdict with or without the
  // context.
  return inOwnerContext ? HostContextScope::Run(owner.GetCallbackPluginRef(), call) : call();
}

// The owner as the procedures' first argument: the untyped pointer, or the tree entry's reference.
void* AsArgument(ZEKSpace::CallbackTarget* owner, const OwnerTimerProcs&) {
  // The second parameter only selects the overload; its value is not read.
  return static_cast<void*>(owner);
}
ZEKListEntryRef AsArgument(ZEKSpace::CallbackTarget* owner, const ListEntryTimerProcs&) {
  return static_cast<ZEKListEntryRef>(static_cast<void*>(owner));
}

}  // namespace

void TimerRecord::Abort(int32_t action, bool inOwnerContext) const {
  std::visit(
      [&](const auto& procs) {
        if (procs.abort == nullptr) return;
        RunFor(*owner_, inOwnerContext,
               [&] { procs.abort(AsArgument(owner_, procs), id_, action); });
      },
      procs_);
}

bool TimerRecord::Fire(bool inOwnerContext) const {
  return std::visit(
      [&](const auto& procs) {
        // False makes the table remove the timer, so one without a timer procedure lasts until it
        // first falls due.
        if (procs.fire == nullptr) return false;
        return RunFor(*owner_, inOwnerContext,
                      [&] { return procs.fire(AsArgument(owner_, procs), id_) != 0; });
      },
      procs_);
}
