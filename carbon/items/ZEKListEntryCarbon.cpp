#include "model/lists/ZEKListEntry.h"

// The hook an in-place edit runs once it shows; the platform side adds nothing to it.
ZEKListEntry* ZEKListEntry::ReturnSelf() {
  return this;
}
