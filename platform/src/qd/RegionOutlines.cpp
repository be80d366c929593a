// Regions from outlines by the even-odd rule at pixel centres. Outline points are pixel corners,
// so no centre row passes through a vertex: each row crosses each non-horizontal edge at most once.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "qd/RectMath.h"
#include "qd/Region.h"
#include "qd/RegionBuilder.h"

namespace qd {

namespace {

struct Edge {
  int top;  // the upper end's row
  int bottom;
  int64_t x0, y0, x1, y1;  // y0 < y1
};

int64_t FloorDiv(int64_t n, int64_t d) {
  return n / d - ((n % d != 0) && ((n < 0) != (d < 0)));
}

// The first pixel whose centre lies at or right of the edge on row y (centre y + 0.5).
int FirstPixelRightOf(const Edge& e, int y) {
  // x = x0 + (y + 0.5 - y0)(x1 - x0) / (y1 - y0); the pixel is ceil(x - 0.5).
  const int64_t dy = e.y1 - e.y0;
  const int64_t n = 2 * e.x0 * dy + (2 * (y - e.y0) + 1) * (e.x1 - e.x0) - dy;
  return static_cast<int>(-FloorDiv(-n, 2 * dy));
}

std::vector<Edge> EdgesOf(const std::vector<std::vector<Point>>& outlines) {
  std::vector<Edge> edges;
  for (const std::vector<Point>& outline : outlines) {
    if (outline.size() < 3) continue;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Point a = outline[i];
      const Point b = outline[(i + 1) % outline.size()];
      if (a.v == b.v) continue;
      const Point& upper = a.v < b.v ? a : b;
      const Point& lower = a.v < b.v ? b : a;
      edges.push_back({upper.v, lower.v, upper.h, upper.v, lower.h, lower.v});
    }
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.top < b.top; });
  return edges;
}

}  // namespace

MacRegion RegionFromOutlines(const std::vector<std::vector<Point>>& outlines) {
  const std::vector<Edge> edges = EdgesOf(outlines);
  RegionBuilder out;
  if (edges.empty()) return out.Finish();
  int end = edges.front().bottom;
  for (const Edge& e : edges)
    end = std::max(end, e.bottom);
  std::vector<const Edge*> active;
  std::vector<int> crossings;
  std::vector<Interval> intervals;
  std::size_t next = 0;
  for (int y = edges.front().top; y < end; ++y) {
    while (next < edges.size() && edges[next].top <= y)
      active.push_back(&edges[next++]);
    std::erase_if(active, [y](const Edge* e) { return e->bottom <= y; });
    crossings.clear();
    for (const Edge* e : active)
      crossings.push_back(FirstPixelRightOf(*e, y));
    std::sort(crossings.begin(), crossings.end());
    // Pixels from one crossing up to the next are inside; pairs meeting end to end join.
    intervals.clear();
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const int left = crossings[i];
      const int right = crossings[i + 1];
      if (left == right) continue;
      if (!intervals.empty() && intervals.back().right == left) {
        intervals.back().right = right;
      } else {
        intervals.push_back({left, right});
      }
    }
    out.AddBand(y, y + 1, intervals);
  }
  return out.Finish();
}

}  // namespace qd
