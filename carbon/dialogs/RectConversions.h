#pragma once

#include <mac/MacTypes.h>
#include <zek/zek_types.h>

// The model's rectangles and the platform's have the same fields in the same order.
inline Rect ToRect(const ZEKRect& rect) {
  return {rect.top, rect.left, rect.bottom, rect.right};
}

inline ZEKRect ToZEKRect(const Rect& rect) {
  return {rect.top, rect.left, rect.bottom, rect.right};
}
