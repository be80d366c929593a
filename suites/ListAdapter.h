#pragma once

#include "handles/ListRefTarget.h"
#include "handles/ModelAdapter.h"

class ZEKList;

namespace ZEKSpace {

// The list handle of the object-model back end, over one ZEKList: every list operation goes to
// the list; entry results are the entries' handles. A list owns no timers of its own. Once
// retired, every operation throws 'Parm'.
class ListAdapter final : public ModelAdapter<ListRefTarget, ZEKList> {
 public:
  using ModelAdapter::ModelAdapter;

  uintptr_t GetCallbackUserData() const override;
  KXPluginRef GetCallbackPluginRef() const override { return nullptr; }
  uint32_t CreateCallbackTimer(uint32_t, uint32_t, ZEKTimerProc, ZEKTimerAbortProc) override {
    return 0;
  }

  ZEK_LIST_TARGET_SLOTS(ZEK_TARGET_OVERRIDE)
};

}  // namespace ZEKSpace
