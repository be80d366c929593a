#pragma once

#include <algorithm>
#include <cstdint>

#include <zek/zek_types.h>

#include "frame/Geometry.h"

// Positions inside a tree, which may lie far outside the 16 bits of a QuickDraw rectangle: sums
// are made in 64 bits and saturated to 32; drawing and the suites get them clamped to 16 bits
// once, at the end.
struct Point32 {
  int32_t v = 0;
  int32_t h = 0;
};

struct Rect32 {
  int32_t top = 0;
  int32_t left = 0;
  int32_t bottom = 0;
  int32_t right = 0;
};

namespace ZEKGeometry {

constexpr int32_t Saturate32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

constexpr void OffsetRect32(Rect32& rect, int64_t dv, int64_t dh) {
  rect = {Saturate32(rect.top + dv), Saturate32(rect.left + dh), Saturate32(rect.bottom + dv),
          Saturate32(rect.right + dh)};
}

constexpr void OffsetPoint32(Point32& point, int64_t dv, int64_t dh) {
  point = {Saturate32(point.v + dv), Saturate32(point.h + dh)};
}

constexpr Rect32 ToRect32(const ZEKRect& rect) {
  return {rect.top, rect.left, rect.bottom, rect.right};
}

constexpr ZEKRect ClampRect(const Rect32& rect) {
  return {ClampToShort(rect.top), ClampToShort(rect.left), ClampToShort(rect.bottom),
          ClampToShort(rect.right)};
}

constexpr Point32 ToPoint32(ZEKPoint point) {
  return {point.v, point.h};
}

constexpr ZEKPoint ClampPoint(const Point32& point) {
  return {ClampToShort(point.v), ClampToShort(point.h)};
}

// Edges touching count as meeting.
constexpr bool RectsMeet32(const Rect32& a, const Rect32& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace ZEKGeometry
