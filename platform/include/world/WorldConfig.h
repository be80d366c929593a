// The configuration a world is built from. Shared by the stand-in's services, which read it, and
// the test-driving face, which hands it to sim::Reset.
#pragma once

#include "mac/MacTypes.h"

namespace sim {

struct WorldConfig {
  ScriptCode systemScript = 0;
  ScriptCode keyboardScript = 0;
  SInt16 region = 0;
  // Disposed references keep their record until the next Reset, so a stale one is recognised.
  // Benchmarks turn this off to keep memory flat.
  bool keepTombstones = true;
};

}  // namespace sim
