// The record behind a RgnHandle and the exact region shape it holds: a list of rectangles in
// y-x bands (each band's rectangles share top and bottom, sorted by left, not touching; bands
// sorted by top, and neighbouring bands that could merge are merged), with the bounding box. One
// rectangle is the common case and takes no band walk.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Object.h"
#include "mac/QuickDraw.h"
#include "qd/Rects.h"

struct MacRegion {
  Rect bounds{};            // all zero when empty
  std::vector<Rect> rects;  // empty when empty; one element for a rectangle
};

namespace qd {

// The clip of a new port.
inline constexpr Rect kWideOpen{-32767, -32767, 32767, 32767};

MacRegion RegionOfRect(const Rect& r);  // empty for an empty rectangle
bool IsEmptyRegion(const MacRegion& region);
bool IsRectangular(const MacRegion& region);  // empty or one rectangle
bool SameRegion(const MacRegion& a, const MacRegion& b);

MacRegion Intersect(const MacRegion& a, const MacRegion& b);
MacRegion Union(const MacRegion& a, const MacRegion& b);
MacRegion Difference(const MacRegion& a, const MacRegion& b);
MacRegion SymmetricDifference(const MacRegion& a, const MacRegion& b);
MacRegion IntersectRect(const MacRegion& a, const Rect& r);  // the fast path of clipping
// Adds a rectangle in place, reworking only the bands in its y-range: invalidation's path.
void UniteRect(MacRegion& region, Rect r);
// Coordinates saturate at the SInt16 range.
void OffsetRegion(MacRegion& region, int dh, int dv);
// Positive insets shrink, negative ones grow.
MacRegion InsetRegion(const MacRegion& region, int dh, int dv);
bool ContainsPoint(const MacRegion& region, Point pt);
bool IntersectsRect(const MacRegion& region, const Rect& r);

// A region from closed polygon outlines by the even-odd rule: a pixel is inside when its centre
// is enclosed an odd number of times. Each outline is a list of points; an open outline closes
// back to its first point. Fewer than 3 points enclose nothing.
MacRegion RegionFromOutlines(const std::vector<std::vector<Point>>& outlines);

// The region's rectangles, band by band, left to right.
inline void ForEachRect(const MacRegion& region, const std::function<void(const Rect&)>& visit) {
  for (const Rect& r : region.rects)
    visit(r);
}

class RegionRecord final : public core::Object {
 public:
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::Region;

  RegionRecord() : Object(kKind) {}
  const void* Reference() const override { return &master; }
  bool CountsAsLeak() const override { return !standIn; }
  void DropPayload() override {
    master = nullptr;
    shape = {};
  }
  std::string Summary() const override { return "bounds " + DescribeRect(shape.bounds); }

  RgnHandle AsHandle() { return &master; }

  MacRegion shape{};
  MacRegion* master = &shape;  // null once disposed, so a stale *h reads null
  bool standIn = false;        // the stand-in's own region (the gray region), never disposed
};

// The live region behind a handle; misuse of api otherwise.
RegionRecord* VerifyRegion(RgnHandle rgn, const char* api);

}  // namespace qd
