// The Memory Manager's part of the world.
#pragma once

#include <unordered_map>

#include "mac/MacTypes.h"

namespace memory {

class HandleBlock;

struct MemoryState {
  OSErr lastError = 0;
  // Handle blocks by the address of their bytes, so a bare data pointer can be bounds-checked.
  std::unordered_map<const void*, HandleBlock*> handleBlocks;
};

}  // namespace memory
