/*
 * Ends a boundary scope, and at the outermost one deletes what the registries retired.
 */
#include "handles/BoundaryScope.h"

#include "handles/RetiredHandleLists.h"

namespace ZEKSpace {

BoundaryScope::~BoundaryScope() {
  // The depth is already 0 while the flush runs, so a handle retired during it is treated as
  // outside every scope.
  if (--depth_ == 0) RetiredHandleLists::FlushAll();
}

}  // namespace ZEKSpace
