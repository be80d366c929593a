#pragma once

#include <algorithm>
#include <cstdint>

#include <zek/zek_types.h>

// Rectangle and point arithmetic of the object model and the platform layer. Coordinates are
// computed in 32 (or 64) bits and clamped to 16 bits when stored, so nothing wraps. Rectangles
// include their edges; an inverted one (right < left or bottom < top) contains no point and
// meets no rectangle.
namespace ZEKGeometry {

constexpr int16_t ClampToShort(int64_t value) {
  return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

// Corners in the order the callers name them: left, top, right, bottom (h before v).
constexpr ZEKRect MakeRect(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  return {ClampToShort(top), ClampToShort(left), ClampToShort(bottom), ClampToShort(right)};
}
constexpr ZEKPoint MakePoint(int64_t h, int64_t v) {
  return {ClampToShort(v), ClampToShort(h)};
}

constexpr int32_t RectWidth(const ZEKRect& rect) {
  return int32_t{rect.right} - rect.left;
}
constexpr int32_t RectHeight(const ZEKRect& rect) {
  return int32_t{rect.bottom} - rect.top;
}
constexpr ZEKPoint TopLeft(const ZEKRect& rect) {
  return {rect.top, rect.left};
}
constexpr ZEKPoint BottomLeft(const ZEKRect& rect) {
  return {rect.bottom, rect.left};
}

constexpr ZEKRect ZeroRect() {
  return {0, 0, 0, 0};
}
// Moves every edge inwards by dh horizontally and dv vertically; negative values move outwards.
constexpr ZEKRect InsetRectHV(const ZEKRect& rect, int32_t dh, int32_t dv) {
  return MakeRect(int64_t{rect.left} + dh, int64_t{rect.top} + dv, int64_t{rect.right} - dh,
                  int64_t{rect.bottom} - dv);
}
constexpr ZEKRect InsetRect(const ZEKRect& rect, int32_t d) {
  return InsetRectHV(rect, d, d);
}
constexpr ZEKRect OffsetRect(const ZEKRect& rect, ZEKPoint by) {
  return MakeRect(int64_t{rect.left} + by.h, int64_t{rect.top} + by.v, int64_t{rect.right} + by.h,
                  int64_t{rect.bottom} + by.v);
}
constexpr ZEKRect OffsetRectNegative(const ZEKRect& rect, ZEKPoint by) {
  return MakeRect(int64_t{rect.left} - by.h, int64_t{rect.top} - by.v, int64_t{rect.right} - by.h,
                  int64_t{rect.bottom} - by.v);
}

constexpr bool IsPointInRect(ZEKPoint point, const ZEKRect& rect) {
  return point.v >= rect.top && point.v <= rect.bottom && point.h >= rect.left &&
         point.h <= rect.right;
}
// Touching edges count.
constexpr bool RectsIntersect(const ZEKRect& a, const ZEKRect& b) {
  return std::max(a.top, b.top) <= std::min(a.bottom, b.bottom) &&
         std::max(a.left, b.left) <= std::min(a.right, b.right);
}
// All 0 when the two do not intersect.
constexpr ZEKRect SectRect(const ZEKRect& a, const ZEKRect& b) {
  if (!RectsIntersect(a, b)) return ZeroRect();
  return {std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
          std::min(a.right, b.right)};
}
constexpr void ClipRectTo(ZEKRect& rect, const ZEKRect& clip) {
  rect = SectRect(rect, clip);
}
constexpr bool IsInverted(const ZEKRect& rect) {
  return rect.right < rect.left || rect.bottom < rect.top;
}
// Edges included; inverted rectangles neither contain nor are contained.
constexpr bool RectContainsRect(const ZEKRect& outer, const ZEKRect& inner) {
  return !IsInverted(outer) && !IsInverted(inner) && inner.top >= outer.top &&
         inner.left >= outer.left && inner.bottom <= outer.bottom && inner.right <= outer.right;
}
constexpr bool RectsEqual(const ZEKRect& a, const ZEKRect& b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}
constexpr bool IsZeroSizeRect(const ZEKRect& rect) {
  return rect.top == rect.bottom && rect.left == rect.right;
}

constexpr bool PointsEqual(ZEKPoint a, ZEKPoint b) {
  return a.v == b.v && a.h == b.h;
}
constexpr void SubtractPoint(ZEKPoint& point, ZEKPoint minus) {
  point = MakePoint(int64_t{point.h} - minus.h, int64_t{point.v} - minus.v);
}
constexpr void AddPoint(ZEKPoint& point, ZEKPoint plus) {
  point = MakePoint(int64_t{point.h} + plus.h, int64_t{point.v} + plus.v);
}

}  // namespace ZEKGeometry
