/*
 * Lends regions from a fixed table and takes them back. An entry is empty (null region), held or
 * free; Acquire prefers a free one, then makes a region and records it if an entry is empty.
 * Release disposes a region it cannot find in the table.
 */
#include "frame/RegionPool.h"

#include <algorithm>
#include <new>

RgnHandle NewRegionChecked() {
  const RgnHandle region = NewRgn();
  if (region == nullptr) throw std::bad_alloc();
  return region;
}

namespace ZEKSpace {

RegionPool::Entry* RegionPool::Find(RgnHandle region) noexcept {
  const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                  [region](const Entry& e) { return e.region == region; });
  return entry != entries_.end() ? &*entry : nullptr;
}

RgnHandle RegionPool::Acquire() {
  const auto free =
      std::find_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.available; });
  if (free != entries_.end()) {
    free->available = false;
    return free->region;
  }
  const RgnHandle region = NewRegionChecked();
  // Null finds an empty entry. With all twenty held there is none, so a twenty-first region goes
  // out unrecorded.
  if (Entry* empty = Find(nullptr)) *empty = {region, false};
  return region;
}

void RegionPool::Release(RgnHandle region) noexcept {
  // Null has to stop here: Find would match an empty entry, which would then be marked free and
  // lent out as a null region.
  if (region == nullptr) return;
  if (Entry* entry = Find(region)) {
    SetEmptyRgn(region);
    entry->available = true;
  } else {
    DisposeRgn(region);
  }
}

void RegionPool::DisposeFree() noexcept {
  for (Entry& entry : entries_) {
    if (!entry.available) continue;
    DisposeRgn(entry.region);
    // Back to empty, so Acquire can record a new region here and the disposed handle is not found
    // again.
    entry = {};
  }
}

}  // namespace ZEKSpace
