#pragma once

#include <zek/zek_types.h>

namespace ZEKGeometry {

// A rectangle converted by converting both its corners with a point conversion.
template <typename Convert>
void ConvertCorners(ZEKRect& rect, Convert&& convert) {
  ZEKPoint topLeft{rect.top, rect.left};
  ZEKPoint bottomRight{rect.bottom, rect.right};
  convert(topLeft);
  convert(bottomRight);
  rect = {topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
}

}  // namespace ZEKGeometry
