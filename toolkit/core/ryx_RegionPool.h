#pragma once

#include <mac/QuickDraw.h>

namespace RYX {

// A region from the toolkit's pool of 20 reusable ones, or a new region when all are taken; the
// caller passes region null. A failed NewRgn throws std::bad_alloc and changes nothing.
void AcquireRegion(RgnHandle& region);
// Gives a region back: a pooled one is emptied for reuse, any other disposed. Null does nothing;
// region is null after.
void ReleaseRegion(RgnHandle& region) noexcept;

// Disposes the free pooled regions; regions still taken keep their entries. The context's
// termination calls it; tests call it between worlds.
void DropRegionPool() noexcept;

}  // namespace RYX
