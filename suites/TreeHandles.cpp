/*
 * Turns tree handles into references, verifying each first, so callers need no null check.
 */
#include "suites/TreeHandles.h"

#include "handles/Verify.h"

namespace ZEKSpace {

HierarchyListRefTarget& HierarchyListOf(ZEKHierarchyListRef list) {
  return *VerifyHierarchyListRef(list);
}

ListEntryRefTarget& ListEntryOf(ZEKListEntryRef entry) {
  return *VerifyListEntryRef(entry);
}

}  // namespace ZEKSpace
