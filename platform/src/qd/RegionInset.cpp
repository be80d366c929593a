// Insetting a region: each band's intervals shrink or grow for the horizontal inset, and the
// vertical inset is the same step on the region turned over its diagonal.
#include <vector>

#include "qd/RectMath.h"
#include "qd/Region.h"
#include "qd/RegionBuilder.h"

namespace qd {

namespace {

MacRegion InsetRows(const MacRegion& region, int dh) {
  RegionBuilder out;
  std::vector<Interval> intervals;
  const std::span<const Rect> rects = region.rects;
  for (std::size_t first = 0; first < rects.size();) {
    const std::size_t end = BandEnd(rects, first);
    intervals.clear();
    for (std::size_t i = first; i < end; ++i) {
      const int left = Saturate16(long{rects[i].left} + dh);
      const int right = Saturate16(long{rects[i].right} - dh);
      if (left >= right) continue;
      // Grown intervals may reach their neighbours.
      if (!intervals.empty() && left <= intervals.back().right) {
        intervals.back().right = right;
      } else {
        intervals.push_back({left, right});
      }
    }
    out.AddBand(rects[first].top, rects[first].bottom, intervals);
    first = end;
  }
  return out.Finish();
}

MacRegion UnionOfRects(std::span<const Rect> rects) {
  if (rects.size() == 1) return RegionOfRect(rects.front());
  const std::size_t half = rects.size() / 2;
  return Union(UnionOfRects(rects.first(half)), UnionOfRects(rects.subspan(half)));
}

// The region mirrored over the diagonal h = v.
MacRegion Transposed(const MacRegion& region) {
  if (IsEmptyRegion(region)) return region;
  std::vector<Rect> turned;
  turned.reserve(region.rects.size());
  for (const Rect& r : region.rects)
    turned.push_back(Rect{r.left, r.top, r.right, r.bottom});
  return UnionOfRects(turned);
}

}  // namespace

MacRegion InsetRegion(const MacRegion& region, int dh, int dv) {
  if (IsEmptyRegion(region)) return region;
  if (IsRectangular(region)) return RegionOfRect(InsetOf(region.bounds, dh, dv));
  const MacRegion rows = dh == 0 ? region : InsetRows(region, dh);
  return dv == 0 ? rows : Transposed(InsetRows(Transposed(rows), dv));
}

}  // namespace qd
