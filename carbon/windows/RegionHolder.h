#pragma once

#include <mac/QuickDraw.h>

#include "frame/NoCopy.h"
#include "frame/RegionPool.h"

// Disposes the pooled regions that are free and clears their entries; regions still held keep
// theirs. The platform shutdown calls it once.
void DisposeRegionPool();

// One region for the length of a block, taken from a process-wide pool of 20 so that the many
// short-lived regions of drawing code are emptied and reused instead of made and disposed. When
// every entry is taken the region is new and is disposed at the end.
class RegionHolder : public Tessel::NoCopy {
 public:
  RegionHolder();
  ~RegionHolder() { Release(); }

  RgnHandle Get() const { return region_; }
  // Gives the region back before the holder ends; the holder then holds none.
  void Release();

 private:
  RgnHandle region_ = nullptr;
};
