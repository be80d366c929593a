// Rectangle helpers shared by devices, ports and regions.
#pragma once

#include <string>

#include "mac/MacTypes.h"

namespace qd {

inline bool IsEmptyRect(const Rect& r) {
  return r.bottom <= r.top || r.right <= r.left;
}

inline bool SameRect(const Rect& a, const Rect& b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// "(top, left, bottom, right)", for reports.
inline std::string DescribeRect(const Rect& r) {
  return "(" + std::to_string(r.top) + ", " + std::to_string(r.left) + ", " +
         std::to_string(r.bottom) + ", " + std::to_string(r.right) + ")";
}

}  // namespace qd
