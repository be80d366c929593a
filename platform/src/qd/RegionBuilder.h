// Building canonical regions band by band, and walking the bands of one. Shared by the region
// algebra, insets and outlines.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "qd/Region.h"

namespace qd {

// An x-interval [left, right) of a band.
struct Interval {
  int left;
  int right;
};

// The rectangles of the band starting at index first: they share its top and bottom.
std::size_t BandEnd(std::span<const Rect> rects, std::size_t first);

// Appends bands from top to bottom; a band that continues the previous one with the same
// intervals extends it, so the result is canonical.
class RegionBuilder {
 public:
  // intervals: sorted, not touching, not empty. An empty list adds nothing.
  void AddBand(int top, int bottom, std::span<const Interval> intervals);
  // The rectangles so far, for splicing into another region.
  std::vector<Rect>& Rects() { return rects_; }
  MacRegion Finish();

 private:
  std::vector<Rect> rects_;
  std::size_t lastBand_ = 0;
};

enum class RegionOp { kIntersect, kUnion, kDifference, kXor };
// Combines two canonical rectangle lists band by band into the builder.
void Combine(std::span<const Rect> a, std::span<const Rect> b, RegionOp op, RegionBuilder& out);

}  // namespace qd
