/*
 * Changes the appearance the current world holds.
 */
#include "sim/Appearance.h"

#include "core/World.h"

namespace sim {

void SetAppearance(Appearance appearance) {
  core::TheWorld().appearance.chosen = appearance;
}

}  // namespace sim
