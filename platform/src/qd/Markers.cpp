#include "qd/Markers.h"

#include <algorithm>
#include <vector>

#include "qd/Ink.h"
#include "qd/Raster.h"
#include "qd/Rects.h"

namespace qd {

namespace {

// The pixels of the line from the top left pixel of r to its bottom right one, or from its top
// right to its bottom left.
void AddDiagonal(std::vector<Span>& spans, const Rect& r, bool rising) {
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  const int steps = std::max(width, height);
  for (int i = 0; i < steps; ++i) {
    const int dx = steps > 1 ? i * (width - 1) / (steps - 1) : 0;
    const int y = r.top + (steps > 1 ? i * (height - 1) / (steps - 1) : 0);
    const int x = rising ? r.right - 1 - dx : r.left + dx;
    spans.push_back({y, x, x + 1});
  }
}

}  // namespace

void DrawMarker(OpaqueGrafPtr& port, const Rect& r, Marker marker) {
  if (IsEmptyRect(r)) return;
  const RGBColor fore = port.state->foreColor;
  FrameLocalRect(port, r, fore);
  std::vector<Span> spans;
  AddDiagonal(spans, r, false);
  if (marker == Marker::kBothDiagonals) AddDiagonal(spans, r, true);
  DrawSpans(port, spans, InkOf(SolidPenPixPat(), patCopy, fore, fore));
}

}  // namespace qd
