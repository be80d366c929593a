#pragma once

#include "handles/AdapterRegistry.h"
#include "handles/RefTargets.h"

class ZEKHierarchyList;

namespace ZEKSpace {

// Tree levels to their handles.
using HierarchyListAdapterMap = AdapterRegistry<ZEKHierarchyList, HierarchyListRefTarget>;

}  // namespace ZEKSpace
