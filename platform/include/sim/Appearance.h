// Test controls of the Appearance Manager.
#pragma once

#include "world/Appearance.h"

namespace sim {

// The theme variant from now on, or no Appearance Manager; Reset takes config.appearance.
void SetAppearance(Appearance appearance);

}  // namespace sim
