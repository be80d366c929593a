// The system services' part of the world: Gestalt changes, the front process and the beeps.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "mac/MacTypes.h"

namespace os {

struct SystemState {
  // Changes the test made to the configured Gestalt table; nothing means removed.
  std::map<OSType, std::optional<SInt32>> gestaltChanges;
  bool applicationInFront = true;
  std::vector<short> beeps;  // durations, in order
};

}  // namespace os
