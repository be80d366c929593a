// The record behind a RgnHandle. Regions are rectangles for now; the shape keeps the bounds that
// any region has, all zero when empty.
#pragma once

#include <string>

#include "core/Object.h"
#include "mac/QuickDraw.h"
#include "qd/Rects.h"

struct MacRegion {
  Rect bounds;
};

namespace qd {

// The clip of a new port.
inline constexpr Rect kWideOpen{-32767, -32767, 32767, 32767};

inline MacRegion RegionOfRect(const Rect& r) {
  return IsEmptyRect(r) ? MacRegion{} : MacRegion{r};
}

inline bool IsEmptyRegion(const MacRegion& region) {
  return IsEmptyRect(region.bounds);
}

inline bool SameRegion(const MacRegion& a, const MacRegion& b) {
  return SameRect(a.bounds, b.bounds);
}

class RegionRecord final : public core::Object {
 public:
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::Region;

  RegionRecord() : Object(kKind) {}
  const void* Reference() const override { return &master; }
  void DropPayload() override { master = nullptr; }
  std::string Summary() const override { return "bounds " + DescribeRect(shape.bounds); }

  RgnHandle AsHandle() { return &master; }

  MacRegion shape{};
  MacRegion* master = &shape;  // null once disposed, so a stale *h reads null
};

}  // namespace qd
