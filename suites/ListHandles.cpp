/*
 * Turns list and entry handles into references to the objects that verification returns.
 */
#include "suites/ListHandles.h"

#include "handles/Verify.h"

namespace ZEKSpace {

ListRefTarget& ListOf(ZEKListRef list) {
  return *VerifyListRef(list);
}

EntryRefTarget& EntryOf(ZEKEntryRef entry) {
  return *VerifyEntryRef(entry);
}

}  // namespace ZEKSpace
