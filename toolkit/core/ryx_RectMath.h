#pragma once

#include <cstdint>

#include <mac/MacTypes.h>

#include "frame/Geometry.h"

// The toolkit's rectangle and point arithmetic: computed in 32 bits, clamped to 16 when stored.
namespace RYX::RectMath {

inline Rect Shifted(const Rect& rect, int32_t dv, int32_t dh) {
  using ZEKGeometry::ClampToShort;
  return {ClampToShort(int64_t{rect.top} + dv), ClampToShort(int64_t{rect.left} + dh),
          ClampToShort(int64_t{rect.bottom} + dv), ClampToShort(int64_t{rect.right} + dh)};
}

inline Point Shifted(Point point, int32_t dv, int32_t dh) {
  using ZEKGeometry::ClampToShort;
  return {ClampToShort(int64_t{point.v} + dv), ClampToShort(int64_t{point.h} + dh)};
}

// The rectangle's size at the origin: {0, 0, height, width}.
inline Rect MovedToOrigin(const Rect& rect) {
  return Shifted(rect, -int32_t{rect.top}, -int32_t{rect.left});
}

inline bool Equal(const Rect& a, const Rect& b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// Half-open, as PtInRect: a point on the bottom or right edge lies outside, so two adjacent
// rectangles never both contain it.
inline bool Contains(const Rect& rect, Point point) {
  return point.v >= rect.top && point.v < rect.bottom && point.h >= rect.left &&
         point.h < rect.right;
}

}  // namespace RYX::RectMath
