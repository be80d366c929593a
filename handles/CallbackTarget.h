#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#include "frame/NoCopy.h"

namespace ZEKSpace {

// Primary base of every handle object: what the timer table asks a timer's owner for when the
// timer fires or is aborted. Destroying a target removes its pending timers, so no timer
// procedure is ever called for a handle that is gone.
//
// Timer ownership hook: TimerTable::AddTimer calls NoteTimerOwner() on the owner it records.
// Targets that never owned a timer skip the TimerTable::RemoveTimersOf sweep when they retire
// or die; that keeps short-lived handles (notifiers) free of a table-wide walk.
class CallbackTarget : public Tessel::NoCopy {
 public:
  CallbackTarget() = default;
  virtual ~CallbackTarget();

  virtual uintptr_t GetCallbackUserData() const = 0;
  virtual KXPluginRef GetCallbackPluginRef() const = 0;
  virtual uint32_t CreateCallbackTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                                       ZEKTimerAbortProc abortProc) = 0;

  // Set by the timer table when it records this target as a timer's owner; never cleared.
  void NoteTimerOwner() const noexcept { ownedTimer_ = true; }
  bool HasOwnedTimer() const noexcept { return ownedTimer_; }

  // Removes the target's pending timers, if it ever owned any.
  void RemoveTimers() const;

 private:
  mutable bool ownedTimer_ = false;
};

}  // namespace ZEKSpace
