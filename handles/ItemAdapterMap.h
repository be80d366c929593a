#pragma once

#include "handles/AdapterRegistry.h"
#include "handles/RefTargets.h"

class ZEKItem;

namespace ZEKSpace {

// Items to their handles.
using ItemAdapterMap = AdapterRegistry<ZEKItem, ItemRefTarget>;

}  // namespace ZEKSpace
