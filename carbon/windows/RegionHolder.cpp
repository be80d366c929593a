#include "carbon/windows/RegionHolder.h"

#include <algorithm>
#include <array>
#include <new>

namespace {

// A recorded region is either free (emptied, ready for the next holder) or held.
struct PoolEntry {
  RgnHandle region = nullptr;
  bool available = false;
};

constexpr std::size_t kPoolSize = 20;

std::array<PoolEntry, kPoolSize>& Pool() {
  static std::array<PoolEntry, kPoolSize> pool{};
  return pool;
}

PoolEntry* FindEntry(RgnHandle region) {
  auto& pool = Pool();
  const auto entry = std::find_if(pool.begin(), pool.end(),
                                  [region](const PoolEntry& e) { return e.region == region; });
  return entry != pool.end() ? &*entry : nullptr;
}

RgnHandle TakeFromPool() {
  auto& pool = Pool();
  const auto free =
      std::find_if(pool.begin(), pool.end(), [](const PoolEntry& e) { return e.available; });
  if (free != pool.end()) {
    free->available = false;
    return free->region;
  }
  const RgnHandle region = NewRegionChecked();
  if (PoolEntry* empty = FindEntry(nullptr)) *empty = {region, false};
  return region;
}

}  // namespace

RgnHandle NewRegionChecked() {
  const RgnHandle region = NewRgn();
  if (region == nullptr) throw std::bad_alloc();
  return region;
}

void DisposeRegionPool() {
  for (PoolEntry& entry : Pool()) {
    if (!entry.available) continue;
    DisposeRgn(entry.region);
    entry = {};
  }
}

RegionHolder::RegionHolder() : region_(TakeFromPool()) {}

void RegionHolder::Release() {
  if (region_ == nullptr) return;
  if (PoolEntry* entry = FindEntry(region_)) {
    SetEmptyRgn(region_);
    entry->available = true;
  } else {
    DisposeRgn(region_);
  }
  region_ = nullptr;
}
