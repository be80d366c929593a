#pragma once

#include <cstdint>
#include <variant>

#include <zek/zek_types.h>

namespace ZEKSpace {
class CallbackTarget;
}

// A timer's procedures as the type they were made with, so each is called through its own type:
// the common one, handed its owner as an untyped pointer, or a tree entry's, handed the entry.
struct OwnerTimerProcs {
  ZEKTimerProc fire;
  ZEKTimerAbortProc abort;
};
struct ListEntryTimerProcs {
  ZEKListEntryTimerProc fire;
  ZEKListEntryTimerAbortProc abort;
};
using TimerProcs = std::variant<OwnerTimerProcs, ListEntryTimerProcs>;

// One pending timer: its owner (the handle object that made it, handed back to both procedures),
// when it fires next, its interval, the tracker actions that abort it, its id and the plug-in's
// procedures. A record is a value: the table calls procedures on a copy, so a procedure may
// remove, abort or replace its own timer or destroy its owner while it runs.
class TimerRecord {
 public:
  // Intervals are kept below 2^31 ms, so that a fire time always lies ahead on the wrapping clock.
  static constexpr uint32_t kLongestInterval = 0x7FFFFFFF;

  TimerRecord(ZEKSpace::CallbackTarget* owner, uint32_t delayMs, uint32_t abortMask, uint32_t id,
              const TimerProcs& procs, uint32_t now);

  ZEKSpace::CallbackTarget* GetOwner() const { return owner_; }
  uint32_t GetID() const { return id_; }
  uint32_t GetFireTime() const { return fireTime_; }
  uint32_t GetInterval() const { return interval_; }
  uint32_t GetAbortMask() const { return abortMask_; }

  // Due at or after its fire time; a clock that went back a little finds it not due.
  bool IsDue(uint32_t now) const { return static_cast<int32_t>(now - fireTime_) >= 0; }
  // The next firing counts from now, so a late step never catches up.
  void Reschedule(uint32_t now) { fireTime_ = now + interval_; }

  // Abort calls the abort procedure when there is one; Fire answers the timer procedure's verdict
  // (no procedure: false, the timer ends). With inOwnerContext both run inside the owner's
  // plug-in host context.
  void Abort(int32_t action, bool inOwnerContext) const;
  bool Fire(bool inOwnerContext) const;

 private:
  ZEKSpace::CallbackTarget* owner_;
  uint32_t fireTime_;
  uint32_t interval_;
  uint32_t abortMask_;
  uint32_t id_;
  TimerProcs procs_;
};
