#pragma once

#include "handles/EntryRefTarget.h"
#include "suites/ObjectModelAdapter.h"

class ZEKEntry;

namespace ZEKSpace {

// The entry handle of the object-model back end, over one ZEKEntry: every entry operation goes
// to the entry; what the timer table asks a timer's owner goes to the entry, whose timers this
// handle owns. Once retired, every operation throws 'Parm'.
class EntryAdapter final : public ObjectModelAdapter<EntryRefTarget, ZEKEntry> {
 public:
  using ObjectModelAdapter::ObjectModelAdapter;
  ~EntryAdapter() override;

  ZEK_ENTRY_TARGET_SLOTS(ZEK_TARGET_OVERRIDE)
};

}  // namespace ZEKSpace
