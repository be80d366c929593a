#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#include "suites/ModelAdapter.h"

namespace ZEKSpace {

// The handle of an object-model dialog or item: what the timer table asks of a timer's owner
// goes to the object itself. Model derives from ZEKBase; the concrete adapter defines its
// destructor where Model is complete, so these members are made there.
template <typename Interface, typename Model>
class ObjectModelAdapter : public ModelAdapter<Interface, Model> {
 public:
  using ModelAdapter<Interface, Model>::ModelAdapter;

  uintptr_t GetCallbackUserData() const override { return this->Object().GetUserData(); }
  KXPluginRef GetCallbackPluginRef() const override { return this->Object().GetPluginRef(); }
  uint32_t CreateCallbackTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                               ZEKTimerAbortProc abortProc) override {
    return this->Object().CreateTimer(delayMs, abortMask, proc, abortProc);
  }
};

}  // namespace ZEKSpace
