#pragma once

#include <mac/MacTypes.h>
#include <zek/zek_types.h>

namespace KXRYX {

// Suite rectangles and the toolkit's hold the same four 16-bit edges.
inline Rect ToRect(const ZEKRect& r) noexcept {
  return Rect{r.top, r.left, r.bottom, r.right};
}

inline ZEKRect ToZEKRect(const Rect& r) noexcept {
  return ZEKRect{r.top, r.left, r.bottom, r.right};
}

}  // namespace KXRYX
