#pragma once

#include "handles/ModelAdapter.h"
#include "handles/RadioGroupRefTarget.h"

namespace ZEKSpace {

// The radio-group handle of the object-model back end, over one RadioGroup. The group makes it
// when it is constructed and retires it through RadioGroupAdapterMap when it goes; the handle
// owns no timers and has no user data or plug-in.
class RadioGroupAdapter final : public ModelAdapter<RadioGroupRefTarget, RadioGroup> {
 public:
  using ModelAdapter::ModelAdapter;
  ~RadioGroupAdapter() override;

  uintptr_t GetCallbackUserData() const override { return 0; }
  KXPluginRef GetCallbackPluginRef() const override { return nullptr; }
  uint32_t CreateCallbackTimer(uint32_t, uint32_t, ZEKTimerProc, ZEKTimerAbortProc) override {
    return 0;
  }

  ZEK_RADIO_GROUP_TARGET_SLOTS(ZEK_TARGET_OVERRIDE)
};

}  // namespace ZEKSpace
