#pragma once

#include "handles/ListRefTarget.h"
#include "handles/RefusingTarget.h"

namespace ZEKSpace {

// A list handle that refuses every list operation with 'Parm': a handle of the list kind that
// belongs to no back end. Test doubles derive from it and add the callback slots.
class RefusingListTarget : public ListRefTarget {
 public:
  ZEK_LIST_TARGET_SLOTS(ZEK_REFUSING_TARGET_SLOT)
};

}  // namespace ZEKSpace
