// Test controls of Icon Services.
#pragma once

#include "mac/Icons.h"

namespace sim {

// A new icon of the world, identified by its creator and type, with one owner: the world's own
// registration, which lasts until Reset.
IconRef RegisterIcon(OSType creator, OSType iconType);

}  // namespace sim
