// A fresh stand-in world for a toolkit benchmark; when it goes, the toolkit's caches of platform
// objects go with it, so the next benchmark's world starts without them.
#pragma once

#include <sim/sim.h>

#include "frame/NoCopy.h"
#include "toolkit/core/ryx_ToolkitCache.h"

namespace bench_support {

class ToolkitWorld : public Tessel::NoCopy {
 public:
  ToolkitWorld() { sim::Reset(); }
  ~ToolkitWorld() { RYX::ToolkitCache::DropAll(); }
};

}  // namespace bench_support
