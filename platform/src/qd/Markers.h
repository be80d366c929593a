// What stands in for drawings the stand-in does not render (pictures, colour icons): the
// destination framed, with one or both diagonals, in the port's fore colour.
#pragma once

#include "mac/QuickDraw.h"
#include "qd/Port.h"

namespace qd {

enum class Marker { kOneDiagonal, kBothDiagonals };

void DrawMarker(OpaqueGrafPtr& port, const Rect& r, Marker marker);

}  // namespace qd
