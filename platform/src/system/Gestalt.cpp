/*
 * Answers Gestalt queries from a table of selectors, where a change recorded in the world's system
 * state takes precedence over the configured value.
 */
#include "mac/Gestalt.h"

#include "core/World.h"
#include "mac/MacErrors.h"

OSErr Gestalt(OSType selector, SInt32* response) {
  if (response == nullptr) return paramErr;
  const core::World& world = core::TheWorld();
  std::optional<SInt32> value;
  if (const auto changed = world.system.gestaltChanges.find(selector);
      changed != world.system.gestaltChanges.end()) {
    // A change that holds nothing still wins here, so a removed selector stays undefined even when
    // the configuration has it.
    value = changed->second;
  } else if (const auto configured = world.Config().gestalt.find(selector);
             configured != world.Config().gestalt.end()) {
    value = configured->second;
  }
  if (!value) return gestaltUndefSelectorErr;
  *response = *value;
  return noErr;
}
