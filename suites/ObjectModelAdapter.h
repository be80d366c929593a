#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#include "handles/ModelAdapter.h"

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

// The definition of an object-model adapter's slot (X as in ZEK_COMMON_TARGET_SLOTS, after the
// adapter's class): Same and Proc slots go to the object's operation of that name, Proc slots
// handing back the procedure as the plug-in gave it; Own slots the adapter writes itself. A
// status the object answers where the handle has none (an item's Activate) is dropped.
#define ZEK_ADAPTER_FORWARD(Adapter, how, Result, Name, Params, Args) \
  ZEK_ADAPTER_FORWARD_##how(Adapter, Result, Name, Params, Args)
#define ZEK_ADAPTER_FORWARD_Same(Adapter, Result, Name, Params, Args) \
  Result Adapter::Name Params {                                       \
    return static_cast<Result>(Object().Name Args);                   \
  }
#define ZEK_ADAPTER_FORWARD_Proc(Adapter, Result, Name, Params, Args) \
  Result Adapter::Name Params {                                       \
    return Object().Name Args.Get<Handle>();                          \
  }
#define ZEK_ADAPTER_FORWARD_Own(Adapter, Result, Name, Params, Args)
