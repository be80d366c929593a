/*
 * Combines two banded rectangle lists into one canonical list by sweeping them from top to bottom.
 * Combine cuts the rows wherever either list changes, CombineBand sweeps each slice from left to
 * right under the chosen operation, and AddBand appends the resulting intervals or extends the
 * band above. Slices must arrive in top-to-bottom order, because AddBand compares a new one with
 * just the last band. Finish then hands over the rectangles with their bounds and leaves the
 * builder empty for reuse.
 */
#include "qd/RegionBuilder.h"

#include <algorithm>
#include <limits>

namespace qd {

namespace {

// Larger than any SInt16 coordinate, so a finished walk loses every std::min against one that
// still has edges.
constexpr int kBeyond = std::numeric_limits<int>::max();

// No operation keeps what is outside both inputs, so an open interval in CombineBand closes by the
// last edge.
bool Keep(RegionOp op, bool inA, bool inB) {
  switch (op) {
    case RegionOp::kIntersect:
      return inA && inB;
    case RegionOp::kUnion:
      return inA || inB;
    case RegionOp::kDifference:
      return inA && !inB;
    case RegionOp::kXor:
      return inA != inB;
  }
  return false;
}

// Walks the left and right edges of one band's rectangles in order.
class EdgeWalk {
 public:
  explicit EdgeWalk(std::span<const Rect> band) : band_(band) {}
  int Next() const {
    if (index_ == band_.size()) return kBeyond;
    return inside_ ? band_[index_].right : band_[index_].left;
  }
  bool Inside() const { return inside_; }
  // Does nothing unless x is this walk's own next edge, so both walks can be offered the same x.
  void StepAt(int x) {
    if (Next() != x) return;
    if (inside_) ++index_;
    inside_ = !inside_;
  }

 private:
  std::span<const Rect> band_;
  std::size_t index_ = 0;
  bool inside_ = false;
};

// For kXor with a = [0, 10) and b = [5, 15), keeping starts at 0, stops at 5, restarts at 10 and
// stops at 15, giving [0, 5) and [10, 15).
void CombineBand(std::span<const Rect> a, std::span<const Rect> b, RegionOp op,
                 std::vector<Interval>& out) {
  out.clear();
  EdgeWalk walkA(a);
  EdgeWalk walkB(b);
  bool kept = false;
  int start = 0;
  for (int x = std::min(walkA.Next(), walkB.Next()); x != kBeyond;
       x = std::min(walkA.Next(), walkB.Next())) {
    // Both walks step before the rule is tested, so a union of [0, 5) and [5, 10) stays kept at 5
    // and comes out as one interval.
    walkA.StepAt(x);
    walkB.StepAt(x);
    const bool keep = Keep(op, walkA.Inside(), walkB.Inside());
    if (keep == kept) continue;
    if (keep) {
      start = x;
    } else {
      out.push_back({start, x});
    }
    kept = keep;
  }
}

// The bands of one rectangle list, top to bottom.
class BandWalk {
 public:
  explicit BandWalk(std::span<const Rect> rects) : rects_(rects), end_(BandEnd(rects, 0)) {}
  bool Done() const { return first_ == rects_.size(); }
  int Top() const { return rects_[first_].top; }
  int Bottom() const { return rects_[first_].bottom; }
  std::span<const Rect> Band() const { return rects_.subspan(first_, end_ - first_); }
  // The band's rectangles when it covers y, else none.
  std::span<const Rect> At(int y) const {
    // Needs PassTo(y) first, which leaves a band whose bottom is past y.
    return !Done() && Top() <= y ? Band() : std::span<const Rect>();
  }
  // The next y where what the walk covers changes, after y.
  int NextEdge(int y) const {
    if (Done()) return kBeyond;
    return Top() > y ? Top() : Bottom();
  }
  void PassTo(int y) {
    while (!Done() && Bottom() <= y) {
      first_ = end_;
      end_ = BandEnd(rects_, first_);
    }
  }

 private:
  std::span<const Rect> rects_;
  std::size_t first_ = 0;
  std::size_t end_;
};

// The bounding box of canonical rectangles; all zero for none.
Rect BoundsOfRects(std::span<const Rect> rects) {
  if (rects.empty()) return Rect{};
  // Bands are sorted by top, so the first and last rectangles give the vertical extent; left and
  // right need the scan.
  Rect bounds{rects.front().top, rects.front().left, rects.back().bottom, rects.front().right};
  for (const Rect& r : rects) {
    bounds.left = std::min(bounds.left, r.left);
    bounds.right = std::max(bounds.right, r.right);
  }
  return bounds;
}

}  // namespace

std::size_t BandEnd(std::span<const Rect> rects, std::size_t first) {
  std::size_t end = first;
  while (end < rects.size() && rects[end].top == rects[first].top)
    ++end;
  return end;
}

void RegionBuilder::AddBand(int top, int bottom, std::span<const Interval> intervals) {
  // A skipped slice leaves a gap, and the bottom == top test below then keeps bands from joining
  // across it.
  if (intervals.empty() || bottom <= top) return;
  const std::size_t last = rects_.size() - lastBand_;
  const bool continues =
      !rects_.empty() && rects_.back().bottom == top && last == intervals.size() &&
      std::equal(
          intervals.begin(), intervals.end(), rects_.begin() + long(lastBand_),
          [](const Interval& i, const Rect& r) { return i.left == r.left && i.right == r.right; });
  if (continues) {
    // Rows 0 to 10 followed by 10 to 20 with the same intervals become one band from 0 to 20.
    for (std::size_t i = lastBand_; i < rects_.size(); ++i)
      rects_[i].bottom = static_cast<SInt16>(bottom);
    return;
  }
  lastBand_ = rects_.size();
  for (const Interval& interval : intervals) {
    rects_.push_back(Rect{static_cast<SInt16>(top), static_cast<SInt16>(interval.left),
                          static_cast<SInt16>(bottom), static_cast<SInt16>(interval.right)});
  }
}

MacRegion RegionBuilder::Finish() {
  MacRegion region;
  region.bounds = BoundsOfRects(rects_);
  region.rects = std::move(rects_);
  // A moved-from vector has unspecified contents, so it is cleared before reuse.
  rects_.clear();
  lastBand_ = 0;
  return region;
}

void Combine(std::span<const Rect> a, std::span<const Rect> b, RegionOp op, RegionBuilder& out) {
  BandWalk walkA(a);
  BandWalk walkB(b);
  std::vector<Interval> intervals;
  constexpr int kBefore = std::numeric_limits<int>::min();
  // kBefore is above every band, so NextEdge answers each list's first top.
  int y = std::min(walkA.NextEdge(kBefore), walkB.NextEdge(kBefore));
  while (y != kBeyond) {
    walkA.PassTo(y);
    walkB.PassTo(y);
    // Inputs over rows 0 to 10 and 5 to 15 give slices 0 to 5, 5 to 10 and 10 to 15; at 15 both
    // walks are done and the loop ends.
    const int next = std::min(walkA.NextEdge(y), walkB.NextEdge(y));
    if (next == kBeyond) break;
    CombineBand(walkA.At(y), walkB.At(y), op, intervals);
    out.AddBand(y, next, intervals);
    y = next;
  }
}

}  // namespace qd
