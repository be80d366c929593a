// Test controls of Icon Services.
#pragma once

#include <cstdint>

#include "mac/Icons.h"

namespace sim {

// A new icon of the world, identified by its creator and type, with one owner: the world's own
// registration, which lasts until Reset.
IconRef RegisterIcon(OSType creator, OSType iconType);

// The colours of 4-bit and 8-bit icon data as 0xFFRRGGBB: the 16 classic colours (0 white, 15
// black), and the 8-bit GWorlds' table (a 6x6x6 cube, index 0 white and 215 black, then 40 greys
// from light to dark). An index outside the table gives black.
uint32_t IconColor4(int index);
uint32_t IconColor8(int index);

}  // namespace sim
