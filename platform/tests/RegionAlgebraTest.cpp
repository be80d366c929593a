// The region algebra against a plain pixel-set model: random small regions through every
// operation, offset and inset, each result checked for its pixels and its canonical form.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>

#include "qd/Region.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;  // (v, h)

Pixels PixelsOf(const MacRegion& region) {
  Pixels pixels;
  for (const Rect& r : region.rects) {
    for (int v = r.top; v < r.bottom; ++v) {
      for (int h = r.left; h < r.right; ++h)
        pixels.insert({v, h});
    }
  }
  return pixels;
}

// Empty means an empty string; otherwise what breaks the canonical form.
std::string CanonicalFault(const MacRegion& region) {
  const std::vector<Rect>& rects = region.rects;
  if (rects.empty()) return qd::SameRect(region.bounds, Rect{}) ? "" : "empty with bounds";
  Rect bounds = rects.front();
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const Rect& r = rects[i];
    if (qd::IsEmptyRect(r)) return "empty rectangle";
    bounds = {std::min(bounds.top, r.top), std::min(bounds.left, r.left),
              std::max(bounds.bottom, r.bottom), std::max(bounds.right, r.right)};
    if (i == 0) continue;
    const Rect& before = rects[i - 1];
    if (before.top == r.top) {
      if (before.bottom != r.bottom) return "ragged band";
      if (before.right >= r.left) return "touching or unsorted in a band";
    } else if (before.bottom > r.top) {
      return "overlapping bands";
    }
  }
  // Neighbouring bands with the same intervals should have been merged.
  for (std::size_t first = 0, next; first < rects.size(); first = next) {
    next = first;
    while (next < rects.size() && rects[next].top == rects[first].top)
      ++next;
    std::size_t end = next;
    while (end < rects.size() && rects[end].top == rects[next].top)
      ++end;
    if (next == rects.size() || rects[next].top != rects[first].bottom) continue;
    if (end - next != next - first) continue;
    bool same = true;
    for (std::size_t i = 0; i < next - first; ++i) {
      same = same && rects[first + i].left == rects[next + i].left &&
             rects[first + i].right == rects[next + i].right;
    }
    if (same) return "unmerged bands";
  }
  return qd::SameRect(bounds, region.bounds) ? "" : "wrong bounds";
}

// Horizontal then vertical, as InsetRegion does: erosion for positive insets, dilation for
// negative ones.
Pixels InsetModel(const Pixels& pixels, int d, bool horizontal) {
  if (d == 0) return pixels;
  auto at = [horizontal](std::pair<int, int> p, int k) {
    return horizontal ? std::make_pair(p.first, p.second + k)
                      : std::make_pair(p.first + k, p.second);
  };
  Pixels out;
  for (const auto& p : pixels) {
    bool whole = true;
    for (int k = -std::abs(d); k <= std::abs(d); ++k) {
      if (d < 0) out.insert(at(p, k));
      whole = whole && pixels.count(at(p, k)) != 0;
    }
    if (d > 0 && whole) out.insert(p);
  }
  return out;
}

class RandomRegions {
 public:
  // A union of up to five rectangles in a 16 x 16 area, with its model.
  MacRegion Next(Pixels& model) {
    MacRegion region;
    for (int n = Below(6); n > 0; --n) {
      const Rect r = RandomRect();
      region = qd::Union(region, qd::RegionOfRect(r));
      model.merge(PixelsOf(qd::RegionOfRect(r)));
    }
    return region;
  }
  Rect RandomRect() {
    const int top = Below(12);
    const int left = Below(12);
    return {short(top), short(left), short(top + 1 + Below(6)), short(left + 1 + Below(6))};
  }
  int Below(int n) { return static_cast<int>(engine_() % unsigned(n)); }

 private:
  std::mt19937 engine_{20240601};
};

void ExpectShape(const MacRegion& region, const Pixels& model, const char* what) {
  EXPECT_EQ(CanonicalFault(region), "") << what;
  EXPECT_EQ(PixelsOf(region), model) << what;
}

TEST(RegionAlgebraTest, MatchesThePixelModel) {
  RandomRegions random;
  for (int round = 0; round < 250; ++round) {
    SCOPED_TRACE(round);
    Pixels a;
    Pixels b;
    const MacRegion ra = random.Next(a);
    const MacRegion rb = random.Next(b);
    ExpectShape(ra, a, "built by unions");
    Pixels both, either, onlyA, oneOf;
    for (const auto& p : a)
      (b.count(p) ? both : onlyA).insert(p);
    either = a;
    either.merge(Pixels(b));
    for (const auto& p : either) {
      if (both.count(p) == 0) oneOf.insert(p);
    }
    ExpectShape(qd::Intersect(ra, rb), both, "intersect");
    ExpectShape(qd::Union(ra, rb), either, "union");
    ExpectShape(qd::Difference(ra, rb), onlyA, "difference");
    ExpectShape(qd::SymmetricDifference(ra, rb), oneOf, "xor");
    // Equal shapes are equal regions, however they were made.
    EXPECT_TRUE(qd::SameRegion(qd::Union(ra, rb), qd::Union(rb, ra)));
    EXPECT_EQ(qd::SameRegion(ra, rb), a == b);

    const Rect r = random.RandomRect();
    Pixels inside;
    for (const auto& p : a) {
      if (p.first >= r.top && p.first < r.bottom && p.second >= r.left && p.second < r.right)
        inside.insert(p);
    }
    ExpectShape(qd::IntersectRect(ra, r), inside, "intersect rect");
    EXPECT_EQ(qd::IntersectsRect(ra, r), !inside.empty());
    for (int v = -1; v <= 17; ++v) {
      for (int h = -1; h <= 17; ++h)
        ASSERT_EQ(qd::ContainsPoint(ra, Point{short(v), short(h)}), a.count({v, h}) != 0);
    }

    const int dh = random.Below(5) - 2;
    const int dv = random.Below(5) - 2;
    ExpectShape(qd::InsetRegion(ra, dh, dv), InsetModel(InsetModel(a, dh, true), dv, false),
                "inset");
    MacRegion moved = ra;
    qd::OffsetRegion(moved, dh, dv);
    Pixels movedModel;
    for (const auto& p : a)
      movedModel.insert({p.first + dv, p.second + dh});
    ExpectShape(moved, movedModel, "offset");
  }
}

// Saturation squeezes what crosses the SInt16 edge; inverted rectangles are empty.
TEST(RegionAlgebraTest, CoordinatesSaturate) {
  MacRegion region =
      qd::Union(qd::RegionOfRect({0, 32000, 10, 32700}), qd::RegionOfRect({10, 32000, 20, 32760}));
  qd::OffsetRegion(region, 100, 0);  // both bands end at 32767 and merge
  ExpectShape(region, PixelsOf(qd::RegionOfRect({0, 32100, 20, 32767})), "merged at the edge");
  qd::OffsetRegion(region, 1000, 0);
  EXPECT_TRUE(qd::IsEmptyRegion(region));
  EXPECT_EQ(CanonicalFault(region), "");

  MacRegion wide = qd::RegionOfRect(qd::kWideOpen);
  qd::OffsetRegion(wide, -32767, 32767);
  EXPECT_TRUE(qd::SameRect(wide.bounds, Rect{0, -32768, 32767, 0}));
  EXPECT_TRUE(qd::SameRect(qd::InsetRegion(wide, -10, -10).bounds, Rect{-10, -32768, 32767, 10}));
  EXPECT_TRUE(qd::IsEmptyRegion(qd::RegionOfRect({10, 40, 30, 20})));
  EXPECT_TRUE(qd::IsEmptyRegion(qd::InsetRegion(MacRegion{}, -5, -5)));
}

TEST(RegionAlgebraTest, OutlinesFillByTheEvenOddRule) {
  // A frame inside a frame leaves a hole.
  const MacRegion ring = qd::RegionFromOutlines(
      {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {{2, 2}, {2, 8}, {8, 8}, {8, 2}}});
  ExpectShape(
      ring,
      PixelsOf(qd::Difference(qd::RegionOfRect({0, 0, 10, 10}), qd::RegionOfRect({2, 2, 8, 8}))),
      "ring");
  // A five-pointed star drawn in one stroke: its centre is crossed twice, so it stays empty.
  const std::vector<Point> star{{0, 10}, {20, 16}, {7, 0}, {7, 20}, {20, 4}};
  const MacRegion shape = qd::RegionFromOutlines({star});
  EXPECT_EQ(CanonicalFault(shape), "");
  EXPECT_TRUE(qd::ContainsPoint(shape, {3, 10}));    // top point
  EXPECT_TRUE(qd::ContainsPoint(shape, {8, 2}));     // left point
  EXPECT_FALSE(qd::ContainsPoint(shape, {10, 10}));  // the centre
  EXPECT_FALSE(qd::ContainsPoint(shape, {19, 10}));  // between the feet
  // A pixel is inside when its centre is; a centre on an edge belongs to the shape on its right,
  // so two triangles sharing a diagonal tile their square exactly once.
  const MacRegion lower = qd::RegionFromOutlines({{{0, 0}, {4, 4}, {4, 0}}});
  const MacRegion upper = qd::RegionFromOutlines({{{0, 0}, {0, 4}, {4, 4}}});
  EXPECT_EQ(PixelsOf(lower), (Pixels{{1, 0}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {3, 2}}));
  EXPECT_TRUE(qd::IsEmptyRegion(qd::Intersect(lower, upper)));
  EXPECT_TRUE(qd::SameRegion(qd::Union(lower, upper), qd::RegionOfRect({0, 0, 4, 4})));
  // Fewer than three points, or no area, enclose nothing.
  EXPECT_TRUE(qd::IsEmptyRegion(qd::RegionFromOutlines({{{0, 0}, {5, 5}}, {}})));
  EXPECT_TRUE(qd::IsEmptyRegion(qd::RegionFromOutlines({{{0, 0}, {5, 5}, {10, 10}}})));
}

}  // namespace
