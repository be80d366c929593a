#pragma once

#include "handles/AdapterRegistry.h"
#include "handles/RefTargets.h"

class ZEKListEntry;

namespace ZEKSpace {

// Tree entries to their handles.
using ListEntryAdapterMap = AdapterRegistry<ZEKListEntry, ListEntryRefTarget>;

}  // namespace ZEKSpace
