#pragma once

#include <mac/MacTypes.h>
#include <zek/zek_types.h>

// The object model's rectangles and points and the platform's have the same fields.
inline Rect ToMacRect(const ZEKRect& rect) {
  return {rect.top, rect.left, rect.bottom, rect.right};
}
inline ZEKRect ToZEKRect(const Rect& rect) {
  return {rect.top, rect.left, rect.bottom, rect.right};
}
inline Point ToMacPoint(ZEKPoint point) {
  return {point.v, point.h};
}
inline ZEKPoint ToZEKPoint(Point point) {
  return {point.v, point.h};
}
