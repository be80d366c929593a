#pragma once

#include "handles/ListEntryRefTarget.h"
#include "handles/ModelAdapter.h"

class ZEKListEntry;

namespace ZEKSpace {

// The tree entry handle of the object-model back end, over one ZEKListEntry: every entry
// operation goes to the entry; level results are the levels' handles. The entry's timers belong
// to this handle. Once retired, every operation throws 'Parm'.
class ListEntryAdapter final : public ModelAdapter<ListEntryRefTarget, ZEKListEntry> {
 public:
  using ModelAdapter::ModelAdapter;

  uintptr_t GetCallbackUserData() const override;
  KXPluginRef GetCallbackPluginRef() const override { return nullptr; }
  uint32_t CreateCallbackTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                               ZEKTimerAbortProc abortProc) override;

  ZEK_LIST_ENTRY_TARGET_SLOTS(ZEK_TARGET_OVERRIDE)
};

}  // namespace ZEKSpace
