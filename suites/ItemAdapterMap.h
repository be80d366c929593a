#pragma once

#include "suites/AdapterRegistry.h"
#include "suites/RefTargets.h"

class ZEKItem;

namespace ZEKSpace {

// Items to their handles.
using ItemAdapterMap = AdapterRegistry<ZEKItem, ItemRefTarget>;

}  // namespace ZEKSpace
