#pragma once

#include <array>
#include <cstddef>

#include <mac/QuickDraw.h>

#include "frame/NoCopy.h"

// A new region. A null region means the platform's memory is exhausted: that throws
// std::bad_alloc, which a suite boundary answers with -148.
RgnHandle NewRegionChecked();

namespace ZEKSpace {

// Twenty reusable regions, so that the many short-lived regions of drawing code are emptied and
// reused instead of made and disposed. Regions beyond the twenty are made when asked for and
// disposed when given back.
class RegionPool : public Tessel::NoCopy {
 public:
  static constexpr std::size_t kSize = 20;

  // The first free pooled region, or a new one (recorded when an entry has none yet). A failure
  // to make one throws std::bad_alloc and changes nothing.
  RgnHandle Acquire();
  // A pooled region is emptied and free again; any other is disposed. Null does nothing.
  void Release(RgnHandle region) noexcept;
  // Disposes the free regions and clears their entries; regions still held keep theirs.
  void DisposeFree() noexcept;

 private:
  // A recorded region is either free (emptied, ready for the next holder) or held.
  struct Entry {
    RgnHandle region = nullptr;
    bool available = false;
  };

  Entry* Find(RgnHandle region) noexcept;

  std::array<Entry, kSize> entries_{};
};

}  // namespace ZEKSpace
