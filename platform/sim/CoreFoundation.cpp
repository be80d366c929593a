#include "sim/CoreFoundation.h"

#include "core/World.h"

namespace sim {

void SetCFDirectPointers(bool enabled) {
  core::TheWorld().cf.directPointers = enabled;
}

}  // namespace sim
