// A world that forgets disposed objects at once, as a long benchmark run wants.
#pragma once

#include <sim/sim.h>

namespace bench_support {

inline sim::WorldConfig WithoutTombstones() {
  sim::WorldConfig config;
  config.keepTombstones = false;
  return config;
}

}  // namespace bench_support
