#pragma once

#include "handles/HierarchyListRefTarget.h"
#include "handles/RefusingTarget.h"

namespace ZEKSpace {

// A level handle that refuses every level operation with 'Parm': a handle of the level kind that
// belongs to no back end. Test doubles derive from it and add the callback slots.
class RefusingHierarchyListTarget : public HierarchyListRefTarget {
 public:
  ZEK_HIERARCHY_LIST_TARGET_SLOTS(ZEK_REFUSING_TARGET_SLOT)
};

}  // namespace ZEKSpace
