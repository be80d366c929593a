#pragma once

#include <cstdint>

#include "suites/ModelAdapter.h"
#include "suites/RefTargets.h"

class ZEKItem;

namespace ZEKSpace {

// The item handle of the object-model back end, over one ZEKItem: what the timer table asks a
// timer's owner goes to the item. The item suite's operations join it with the suite.
class ItemAdapter final : public ModelAdapter<ItemRefTarget, ZEKItem> {
 public:
  using ModelAdapter::ModelAdapter;

  uintptr_t GetCallbackUserData() const override;
  KXPluginRef GetCallbackPluginRef() const override;
  uint32_t CreateCallbackTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                               ZEKTimerAbortProc abortProc) override;

  // The wrapped item; 'Parm' once retired.
  ZEKItem* GetItem() const { return &Object(); }
};

}  // namespace ZEKSpace
