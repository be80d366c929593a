// Rectangles that saturate at the SInt16 range, and the three coordinate systems of a window's
// regions: global, local to the content port, and relative to the content's top-left corner.
#pragma once

#include "qd/RectMath.h"
#include "window/WindowRecord.h"

namespace window {

inline Rect MakeRect(int top, int left, int bottom, int right) {
  return {qd::Saturate16(top), qd::Saturate16(left), qd::Saturate16(bottom), qd::Saturate16(right)};
}

inline MacRegion Offset(MacRegion region, int dh, int dv) {
  qd::OffsetRegion(region, dh, dv);
  return region;
}

// The content port's origin: the local point of the content's top-left corner.
inline Point LocalOrigin(const OpaqueWindowPtr& window) {
  const Rect& bounds = window.contentPort->state->bounds;
  return {bounds.top, bounds.left};
}

// A global point in the content port's local coordinates.
inline Point LocalOf(const OpaqueWindowPtr& window, Point global) {
  const Point origin = LocalOrigin(window);
  return {qd::Saturate16(global.v - window.content.top + origin.v),
          qd::Saturate16(global.h - window.content.left + origin.h)};
}

// A point local to the content port in global coordinates.
inline Point GlobalOf(const OpaqueWindowPtr& window, Point local) {
  const Point origin = LocalOrigin(window);
  return {qd::Saturate16(local.v - origin.v + window.content.top),
          qd::Saturate16(local.h - origin.h + window.content.left)};
}

inline MacRegion ToGlobal(const OpaqueWindowPtr& window, const MacRegion& relative) {
  return Offset(relative, window.content.left, window.content.top);
}
inline MacRegion FromGlobal(const OpaqueWindowPtr& window, const MacRegion& global) {
  return Offset(global, -window.content.left, -window.content.top);
}
inline MacRegion ToLocal(const OpaqueWindowPtr& window, const MacRegion& relative) {
  const Point origin = LocalOrigin(window);
  return Offset(relative, origin.h, origin.v);
}
inline MacRegion FromLocal(const OpaqueWindowPtr& window, const MacRegion& local) {
  const Point origin = LocalOrigin(window);
  return Offset(local, -origin.h, -origin.v);
}

}  // namespace window
