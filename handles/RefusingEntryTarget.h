#pragma once

#include "handles/EntryRefTarget.h"
#include "handles/RefusingTarget.h"

namespace ZEKSpace {

// An entry handle that refuses every entry operation with 'Parm': a handle of the entry kind
// that belongs to no back end. Test doubles derive from it and add the callback slots.
class RefusingEntryTarget : public EntryRefTarget {
 public:
  ZEK_ENTRY_TARGET_SLOTS(ZEK_REFUSING_TARGET_SLOT)
};

}  // namespace ZEKSpace
