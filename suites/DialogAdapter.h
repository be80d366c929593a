#pragma once

#include <cstdint>

#include "suites/ModelAdapter.h"
#include "suites/RefTargets.h"

class ZEKDialog;

namespace ZEKSpace {

// The dialog handle of the object-model back end, over one ZEKDialog. The dialog makes it when it
// is constructed and retires it through DialogAdapterMap when it goes.
class DialogAdapter final : public ModelAdapter<DialogRefTarget, ZEKDialog> {
 public:
  using ModelAdapter::ModelAdapter;

  uintptr_t GetCallbackUserData() const override;
  KXPluginRef GetCallbackPluginRef() const override;
  uint32_t CreateCallbackTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                               ZEKTimerAbortProc abortProc) override;

  // The wrapped dialog; 'Parm' once retired.
  ZEKDialog* GetDialog() const { return &Object(); }
};

}  // namespace ZEKSpace
