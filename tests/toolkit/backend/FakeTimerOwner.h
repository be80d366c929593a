// A handle that owns toolkit timers, as the back end's handles do: its timers go with it.
#pragma once

#include "handles/CallbackTarget.h"
#include "toolkit/backend/AdapterTimerTable.h"

class FakeTimerOwner final : public ZEKSpace::CallbackTarget {
 public:
  ~FakeTimerOwner() override { ZEKSpace::AdapterTimerTable::AbortTimersOfOwner(this); }

  uintptr_t GetCallbackUserData() const override { return 0; }
  KXPluginRef GetCallbackPluginRef() const override { return nullptr; }
  uint32_t CreateCallbackTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                               ZEKTimerAbortProc abortProc) override {
    return ZEKSpace::AdapterTimerTable::CreateTimer(this, delayMs, abortMask, proc, abortProc);
  }
};
