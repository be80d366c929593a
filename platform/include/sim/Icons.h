// Test controls of Icon Services.
#pragma once

#include <cstdint>

#include "mac/Icons.h"

namespace sim {

// A new icon of the world, identified by its creator and type, with one owner: the world's own
// registration, which lasts until Reset.
IconRef RegisterIcon(OSType creator, OSType iconType);

// The colours of 4-bit and 8-bit icon data as 0xFFRRGGBB: the 16 classic colours (0 white, 15
// black), and the 8-bit GWorlds' palette (index r*36 + g*6 + b of six levels 0x33 apart, so 0 is
// black and 215 white, then 40 greys from dark to light). An index outside the table gives black.
uint32_t IconColor4(int index);
uint32_t IconColor8(int index);

}  // namespace sim
