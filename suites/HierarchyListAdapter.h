#pragma once

#include "handles/HierarchyListRefTarget.h"
#include "handles/ModelAdapter.h"

class ZEKHierarchyList;

namespace ZEKSpace {

// The level handle of the object-model back end, over one ZEKHierarchyList level: every level
// operation goes to the level; entry results are the entries' handles. A level owns no timers.
// Once retired, every operation throws 'Parm'.
class HierarchyListAdapter final : public ModelAdapter<HierarchyListRefTarget, ZEKHierarchyList> {
 public:
  using ModelAdapter::ModelAdapter;

  uintptr_t GetCallbackUserData() const override;
  KXPluginRef GetCallbackPluginRef() const override { return nullptr; }
  uint32_t CreateCallbackTimer(uint32_t, uint32_t, ZEKTimerProc, ZEKTimerAbortProc) override {
    return 0;
  }

  ZEK_HIERARCHY_LIST_TARGET_SLOTS(ZEK_TARGET_OVERRIDE)
};

}  // namespace ZEKSpace
