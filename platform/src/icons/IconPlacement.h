// How icon plots describe where they went, for the operation log.
#pragma once

#include <string>

#include "mac/Icons.h"
#include "qd/Rects.h"

namespace icons {

inline std::string DescribePlacement(const Rect& rect, IconAlignmentType align,
                                     IconTransformType transform) {
  return qd::DescribeRect(rect) + " alignment " + std::to_string(align) + " transform " +
         std::to_string(transform);
}

}  // namespace icons
