#pragma once

#include "handles/AdapterRegistry.h"
#include "handles/RefTargets.h"

class ZEKList;

namespace ZEKSpace {

// Lists to their handles.
using ListAdapterMap = AdapterRegistry<ZEKList, ListRefTarget>;

}  // namespace ZEKSpace
