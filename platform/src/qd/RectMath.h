// Rectangle arithmetic on values, shared by the Rect calls and the region algebra. Results stay
// within SInt16; an empty result is (0, 0, 0, 0).
#pragma once

#include <algorithm>

#include "mac/MacTypes.h"
#include "qd/Rects.h"

namespace qd {

inline SInt16 Saturate16(long value) {
  return static_cast<SInt16>(std::clamp<long>(value, -32768, 32767));
}

inline bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

inline bool Contains(const Rect& r, Point pt) {
  return pt.h >= r.left && pt.h < r.right && pt.v >= r.top && pt.v < r.bottom;
}

// Whether inner, a non-empty rectangle, lies inside outer.
inline bool Encloses(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

inline Rect SectionOf(const Rect& a, const Rect& b) {
  if (!Overlap(a, b) || IsEmptyRect(a) || IsEmptyRect(b)) return Rect{};
  return Rect{std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
              std::min(a.right, b.right)};
}

// An empty rectangle adds nothing.
inline Rect UnionOf(const Rect& a, const Rect& b) {
  if (IsEmptyRect(a)) return IsEmptyRect(b) ? Rect{} : b;
  if (IsEmptyRect(b)) return a;
  return Rect{std::min(a.top, b.top), std::min(a.left, b.left), std::max(a.bottom, b.bottom),
              std::max(a.right, b.right)};
}

inline Rect OffsetOf(const Rect& r, long dh, long dv) {
  return Rect{Saturate16(r.top + dv), Saturate16(r.left + dh), Saturate16(r.bottom + dv),
              Saturate16(r.right + dh)};
}

// Positive insets shrink; a rectangle left without area becomes (0, 0, 0, 0).
inline Rect InsetOf(const Rect& r, long dh, long dv) {
  const Rect inset{Saturate16(r.top + dv), Saturate16(r.left + dh), Saturate16(r.bottom - dv),
                   Saturate16(r.right - dh)};
  return IsEmptyRect(inset) ? Rect{} : inset;
}

}  // namespace qd
