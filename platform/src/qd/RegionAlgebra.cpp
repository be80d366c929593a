// The region algebra on canonical band lists. Rectangles take the fast path; a rectangle added to
// a region reworks only the bands it reaches.
#include <algorithm>

#include "qd/RectMath.h"
#include "qd/Region.h"
#include "qd/RegionBuilder.h"

namespace qd {

namespace {

MacRegion Combined(const MacRegion& a, const MacRegion& b, RegionOp op) {
  RegionBuilder out;
  Combine(a.rects, b.rects, op, out);
  return out.Finish();
}

// The index of the first rectangle whose band ends below y.
std::size_t FirstBandBelow(std::span<const Rect> rects, int y) {
  // The binary search relies on bottoms that do not decrease along a canonical list. A bottom is
  // exclusive, so a band over rows 0 to 10 is passed over for y = 10. Answers rects.size() when no
  // band reaches further.
  return std::size_t(std::partition_point(rects.begin(), rects.end(),
                                          [y](const Rect& r) { return r.bottom <= y; }) -
                     rects.begin());
}

}  // namespace

MacRegion RegionOfRect(const Rect& r) {
  if (IsEmptyRect(r)) return MacRegion{};
  return MacRegion{r, {r}};
}

bool IsEmptyRegion(const MacRegion& region) {
  return region.rects.empty();
}

bool IsRectangular(const MacRegion& region) {
  return region.rects.size() <= 1;
}

bool SameRegion(const MacRegion& a, const MacRegion& b) {
  // Comparing the lists is enough because equal areas have the same canonical rectangles.
  return SameRect(a.bounds, b.bounds) &&
         std::equal(a.rects.begin(), a.rects.end(), b.rects.begin(), b.rects.end(), SameRect);
}

MacRegion Intersect(const MacRegion& a, const MacRegion& b) {
  if (IsEmptyRegion(a) || IsEmptyRegion(b) || !Overlap(a.bounds, b.bounds)) return MacRegion{};
  // The bounds of a one-rectangle region are the region itself, so they stand in for it here.
  if (IsRectangular(b)) return IntersectRect(a, b.bounds);
  if (IsRectangular(a)) return IntersectRect(b, a.bounds);
  return Combined(a, b, RegionOp::kIntersect);
}

MacRegion Union(const MacRegion& a, const MacRegion& b) {
  // An empty region also counts as rectangular; its all-zero bounds are an empty rectangle, which
  // UniteRect ignores.
  if (IsRectangular(b)) {
    MacRegion out = a;
    UniteRect(out, b.bounds);
    return out;
  }
  if (IsRectangular(a)) {
    MacRegion out = b;
    UniteRect(out, a.bounds);
    return out;
  }
  return Combined(a, b, RegionOp::kUnion);
}

MacRegion Difference(const MacRegion& a, const MacRegion& b) {
  if (IsEmptyRegion(a) || IsEmptyRegion(b) || !Overlap(a.bounds, b.bounds)) return a;
  if (IsRectangular(b) && Encloses(b.bounds, a.bounds)) return MacRegion{};
  return Combined(a, b, RegionOp::kDifference);
}

MacRegion SymmetricDifference(const MacRegion& a, const MacRegion& b) {
  if (IsEmptyRegion(a)) return b;
  if (IsEmptyRegion(b)) return a;
  return Combined(a, b, RegionOp::kXor);
}

MacRegion IntersectRect(const MacRegion& a, const Rect& r) {
  if (IsEmptyRegion(a) || IsEmptyRect(r) || !Overlap(a.bounds, r)) return MacRegion{};
  if (IsRectangular(a)) return RegionOfRect(SectionOf(a.bounds, r));
  if (Encloses(r, a.bounds)) return a;
  RegionBuilder out;
  std::vector<Interval> intervals;
  const std::span<const Rect> rects = a.rects;
  for (std::size_t first = FirstBandBelow(rects, r.top);
       first < rects.size() && rects[first].top < r.bottom;) {
    // Trims one whole band at a time. Two bands that differed only outside r become alike here,
    // and AddBand then joins them; a band with nothing left is dropped.
    const std::size_t end = BandEnd(rects, first);
    intervals.clear();
    for (std::size_t i = first; i < end; ++i) {
      const int left = std::max(rects[i].left, r.left);
      const int right = std::min(rects[i].right, r.right);
      if (left < right) intervals.push_back({left, right});
    }
    out.AddBand(std::max(rects[first].top, r.top), std::min(rects[first].bottom, r.bottom),
                intervals);
    first = end;
  }
  return out.Finish();
}

void UniteRect(MacRegion& region, Rect r) {
  if (IsEmptyRect(r)) return;
  if (IsEmptyRegion(region) || Encloses(r, region.bounds)) {
    region = RegionOfRect(r);
    return;
  }
  if (IsRectangular(region) && Encloses(region.bounds, r)) return;
  // The bands that r overlaps or touches from above or below; those outside stay as they are.
  std::vector<Rect>& rects = region.rects;
  // Searching from r.top - 1 keeps a band that ends exactly at r.top, since it may merge with the
  // new rows: for r.top = 10, bands with bottom 9 or less are skipped and one with bottom 10 is
  // reworked. The bands left out are separated from r by at least one row, so they cannot merge
  // with the result.
  const auto first = rects.begin() + long(FirstBandBelow(rects, r.top - 1));
  const auto last = std::partition_point(first, rects.end(),
                                         [&r](const Rect& band) { return band.top <= r.bottom; });
  const Rect added[] = {r};
  RegionBuilder out;
  // The span points into rects, so the combination must be finished in out before the erase below.
  Combine(std::span<const Rect>(first, last), added, RegionOp::kUnion, out);
  const std::vector<Rect>& reworked = out.Rects();
  rects.insert(rects.erase(first, last), reworked.begin(), reworked.end());
  region.bounds = UnionOf(region.bounds, r);
}

void OffsetRegion(MacRegion& region, int dh, int dv) {
  if (IsEmptyRegion(region) || (dh == 0 && dv == 0)) return;
  const Rect& b = region.bounds;
  // Summed as long, so that the test sees the true edges before any saturation.
  const bool saturates = long{b.left} + dh < -32768 || long{b.right} + dh > 32767 ||
                         long{b.top} + dv < -32768 || long{b.bottom} + dv > 32767;
  if (saturates) {
    // What stays inside the SInt16 plane once moved; the rest is squeezed to nothing.
    const Rect staying{Saturate16(-32768L - dv), Saturate16(-32768L - dh), Saturate16(32767L - dv),
                       Saturate16(32767L - dh)};
    // Clipping comes before the move because saturating each rectangle alone could leave some
    // without area in the list. With dh = 100, staying ends at 32667, so a right edge of 32700 is
    // cut to 32667 and lands on 32767.
    region = IntersectRect(region, staying);
    if (IsEmptyRegion(region)) return;
  }
  for (Rect& r : region.rects)
    r = OffsetOf(r, dh, dv);
  region.bounds = OffsetOf(region.bounds, dh, dv);
}

bool ContainsPoint(const MacRegion& region, Point pt) {
  if (!Contains(region.bounds, pt)) return false;
  if (IsRectangular(region)) return true;
  const std::span<const Rect> rects = region.rects;
  // The band found ends below the point; if it also starts below the point, the point lies in a
  // gap between bands. Within the band, the first rectangle whose right edge is past pt.h is the
  // sole candidate.
  const std::size_t first = FirstBandBelow(rects, pt.v);
  if (first == rects.size() || rects[first].top > pt.v) return false;
  const std::span<const Rect> band = rects.subspan(first, BandEnd(rects, first) - first);
  const auto hit = std::partition_point(band.begin(), band.end(),
                                        [&pt](const Rect& r) { return r.right <= pt.h; });
  return hit != band.end() && hit->left <= pt.h;
}

bool IntersectsRect(const MacRegion& region, const Rect& r) {
  if (IsEmptyRegion(region) || IsEmptyRect(r) || !Overlap(region.bounds, r)) return false;
  if (IsRectangular(region)) return true;
  const std::span<const Rect> rects = region.rects;
  // Overlapping bounds do not settle it, since r may sit in a hole or gap. The walk starts at the
  // first band reaching below r.top and stops at the first one starting at or below r.bottom.
  for (std::size_t i = FirstBandBelow(rects, r.top); i < rects.size() && rects[i].top < r.bottom;
       ++i) {
    if (Overlap(rects[i], r)) return true;
  }
  return false;
}

}  // namespace qd
