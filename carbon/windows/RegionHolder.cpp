/*
 * Takes each holder's region from one static pool, built on first use, and gives it back.
 */
#include "carbon/windows/RegionHolder.h"

namespace {

ZEKSpace::RegionPool& Pool() {
  static ZEKSpace::RegionPool pool;
  return pool;
}

}  // namespace

void DisposeRegionPool() {
  Pool().DisposeFree();
}

RegionHolder::RegionHolder() : region_(Pool().Acquire()) {}

void RegionHolder::Release() {
  Pool().Release(region_);
  region_ = nullptr;
}
