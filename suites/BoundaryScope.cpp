/*
 * Flushes the retired handle lists once the outermost scope ends.
 */
#include "suites/BoundaryScope.h"

#include "suites/RetiredHandleLists.h"

namespace ZEKSpace {

BoundaryScope::~BoundaryScope() {
  if (--depth_ == 0) RetiredHandleLists::FlushAll();
}

}  // namespace ZEKSpace
