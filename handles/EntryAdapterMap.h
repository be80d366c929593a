#pragma once

#include "handles/AdapterRegistry.h"
#include "handles/RefTargets.h"

class ZEKEntry;

namespace ZEKSpace {

// Entries to their handles.
using EntryAdapterMap = AdapterRegistry<ZEKEntry, EntryRefTarget>;

}  // namespace ZEKSpace
