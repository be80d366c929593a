// Test fixtures of the Memory Manager.
#pragma once

#include "mac/MacTypes.h"

namespace sim {

// A live handle with a null master pointer and size 0, as a purged block; dispose it as usual.
Handle MakeEmptyHandle();

}  // namespace sim
