#pragma once

#include <cstdint>

#include <mac/MacTypes.h>
#include <zek/zek_types.h>

namespace ZEKSpace {

// Rectangles between plug-ins and the toolkit. Sums are taken in 32 bits and stored narrowed to
// the 16-bit coordinates.
inline int16_t Narrowed(int32_t value) {
  return static_cast<int16_t>(value);
}

inline Rect ToMacRect(const ZEKRect& r) {
  return {r.top, r.left, r.bottom, r.right};
}

inline ZEKRect ToZEKRect(const Rect& r) {
  return {r.top, r.left, r.bottom, r.right};
}

// r moved by (dh, dv).
inline Rect OffsetRect(const ZEKRect& r, int32_t dh, int32_t dv) {
  return {Narrowed(r.top + dv), Narrowed(r.left + dh), Narrowed(r.bottom + dv),
          Narrowed(r.right + dh)};
}

// r moved so that its top-left corner is (0, 0).
inline ZEKRect LocalRectOf(const Rect& r) {
  return {0, 0, Narrowed(r.bottom - r.top), Narrowed(r.right - r.left)};
}

// r's top-left corner with that width and height.
inline Rect SizedRect(const Rect& r, int32_t width, int32_t height) {
  return {r.top, r.left, Narrowed(r.top + height), Narrowed(r.left + width)};
}

}  // namespace ZEKSpace
