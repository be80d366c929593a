// The colour tables that 4-bit and 8-bit icon data index.
#pragma once

#include <cstdint>

namespace icons {

// Opaque ARGB; an index outside the table gives black.
uint32_t Color4(int index);
uint32_t Color8(int index);

}  // namespace icons
