#include "toolkit/core/ryx_RegionPool.h"

#include "frame/RegionPool.h"
#include "toolkit/core/ryx_ToolkitCache.h"

namespace RYX {
namespace {

// The toolkit's own pool, apart from the object model's.
ZEKSpace::RegionPool& Pool() {
  static ZEKSpace::RegionPool pool;
  return pool;
}

const ToolkitCache gRegionPoolCache(&DropRegionPool);

}  // namespace

void AcquireRegion(RgnHandle& region) {
  region = Pool().Acquire();
}

void ReleaseRegion(RgnHandle& region) noexcept {
  Pool().Release(region);
  region = nullptr;
}

void DropRegionPool() noexcept {
  Pool().DisposeFree();
}

}  // namespace RYX
