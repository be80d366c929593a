/*
 * Hands out the handle of a freshly made handle block.
 */
#include "sim/Memory.h"

#include "memory/Memory.h"

namespace sim {

Handle MakeEmptyHandle() {
  return memory::NewHandleBlock().AsHandle();
}

}  // namespace sim
