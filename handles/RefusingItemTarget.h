#pragma once

#include "handles/ItemRefTarget.h"
#include "handles/RefusingTarget.h"

namespace ZEKSpace {

// An item handle that refuses every item operation with 'Parm': a handle of the item kind that
// belongs to no back end. Test doubles derive from it and add the callback slots.
class RefusingItemTarget : public ItemRefTarget {
 public:
  ZEK_ITEM_TARGET_SLOTS(ZEK_REFUSING_TARGET_SLOT)
};

}  // namespace ZEKSpace
