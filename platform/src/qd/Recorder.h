// What OpenRgn and OpenPoly record from the lines and frames the port draws until they close.
#pragma once

#include <vector>

#include "mac/QuickDraw.h"

namespace qd {

class PolygonRecord;

struct Recorder {
  enum class Shape { kNone, kRegion, kPolygon };

  Shape shape = Shape::kNone;
  const OpaqueGrafPtr* port = nullptr;       // whose drawing is recorded
  std::vector<std::vector<Point>> outlines;  // a polygon keeps one
  bool lineOpen = false;                     // whether a line may continue the last outline
  PolygonRecord* polygon = nullptr;          // the polygon OpenPoly answered
};

}  // namespace qd
