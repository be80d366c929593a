#pragma once

#include "handles/ListEntryRefTarget.h"
#include "handles/RefusingTarget.h"

namespace ZEKSpace {

// A tree entry handle that refuses every entry operation with 'Parm': a handle of the tree entry
// kind that belongs to no back end. Test doubles derive from it and add the callback slots.
class RefusingListEntryTarget : public ListEntryRefTarget {
 public:
  ZEK_LIST_ENTRY_TARGET_SLOTS(ZEK_REFUSING_TARGET_SLOT)
};

}  // namespace ZEKSpace
