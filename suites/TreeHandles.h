#pragma once

#include <zek/zek_types.h>

#include "handles/HierarchyListRefTarget.h"
#include "handles/ListEntryRefTarget.h"

namespace ZEKSpace {

// The handle object behind a live level or tree entry handle; 'Parm' for any other handle.
HierarchyListRefTarget& HierarchyListOf(ZEKHierarchyListRef list);
ListEntryRefTarget& ListEntryOf(ZEKListEntryRef entry);

}  // namespace ZEKSpace
