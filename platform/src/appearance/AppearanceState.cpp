/*
 * Picks the appearance chosen for this world, or the configured one when none is set.
 */
#include "appearance/AppearanceState.h"

#include "core/World.h"

namespace appearance {

sim::Appearance CurrentAppearance() {
  const core::World& world = core::TheWorld();
  return world.appearance.chosen.value_or(world.Config().appearance);
}

}  // namespace appearance
