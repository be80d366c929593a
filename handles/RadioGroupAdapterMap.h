#pragma once

#include "handles/AdapterRegistry.h"
#include "handles/RefTargets.h"

class RadioGroup;

namespace ZEKSpace {

// Radio groups to their handles.
using RadioGroupAdapterMap = AdapterRegistry<RadioGroup, RadioGroupRefTarget>;

}  // namespace ZEKSpace
