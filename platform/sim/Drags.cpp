/*
 * Exposes the world's log of tracked drags.
 */
#include "sim/Drags.h"

#include "core/World.h"

namespace sim {

const std::vector<DragRecord>& Drags() {
  return core::TheWorld().drags.log;
}

}  // namespace sim
