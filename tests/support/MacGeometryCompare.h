// Comparing and printing the platform's rectangles and points in test expectations.
#pragma once

#include <ostream>

#include <mac/MacTypes.h>

// Gives Rect and Point equality by comparing each of their coordinates, and printers that write a
// rectangle as {top, left, bottom, right} and a point as {v, h}, the vertical coordinate first.
inline bool operator==(const Rect& a, const Rect& b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}
inline bool operator==(const Point& a, const Point& b) {
  return a.v == b.v && a.h == b.h;
}
inline void PrintTo(const Rect& r, std::ostream* out) {
  *out << "{" << r.top << ", " << r.left << ", " << r.bottom << ", " << r.right << "}";
}
inline void PrintTo(const Point& p, std::ostream* out) {
  *out << "{" << p.v << ", " << p.h << "}";
}
