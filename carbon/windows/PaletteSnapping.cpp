/*
 * Finds how far a dragged rectangle is from lining up with nearby window and screen edges. Every
 * candidate pair of edges goes through one comparison that keeps the nearest, writing straight
 * into the caller's distance and offset. A pass resets both first and then tests its candidates
 * against the same pair; without the reset, a small distance left from an earlier pass would shut
 * out new matches.
 */
#include "carbon/windows/PaletteSnapping.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int32_t kWindowThreshold = 8;
constexpr int32_t kScreenThreshold = 12;
constexpr int32_t kMaxScreenMargin = 2;

int16_t Stored(int32_t value) {
  return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

// One axis of a pass: a candidate difference (dragged edge minus target edge) wins when it is
// nearer than the threshold and than what the axis holds.
struct Axis {
  int16_t& distance;
  int16_t& offset;

  bool Try(int32_t difference, int32_t threshold) {
    const int32_t d = std::abs(difference);
    // Both tests are strict: a difference of exactly the threshold does not snap, and of two
    // equally near edges the first one tried stays.
    if (d >= threshold || d >= distance) return false;
    distance = Stored(d);
    offset = Stored(difference);
    return true;
  }
};

// Abutting on one axis, then aligning both of the other axis's edges, each only after the
// abutting edge was taken.
void Abut(Axis& abutting, int32_t difference, Axis& aligning, int32_t nearAlign, int32_t farAlign) {
  if (!abutting.Try(difference, kWindowThreshold)) return;
  aligning.Try(nearAlign, kWindowThreshold);
  aligning.Try(farAlign, kWindowThreshold);
}

}  // namespace

void ResetSnap(SnapDistance& distance, SnapOffset& offset) {
  distance = {kNoSnapDistance, kNoSnapDistance};
  offset = {0, 0};
}

void SnapRectToWindow(const Rect& r, const Rect& w, SnapDistance& distance, SnapOffset& offset) {
  Axis h{distance.h, offset.h};
  Axis v{distance.v, offset.v};
  const int32_t tops = int32_t{r.top} - w.top;
  const int32_t bottoms = int32_t{r.bottom} - w.bottom;
  const int32_t lefts = int32_t{r.left} - w.left;
  const int32_t rights = int32_t{r.right} - w.right;
  // Left and right edges can abut only if the vertical extents, widened by the threshold, meet.
  if (int32_t{r.top} - kWindowThreshold <= w.bottom &&
      w.top <= int32_t{r.bottom} + kWindowThreshold) {
    // With w.right at 100 and r.left at 105 the difference is 4; moving by -4 puts the left edge
    // at 101.
    Abut(h, int32_t{r.left} - (int32_t{w.right} + 1), v, tops, bottoms);
    Abut(h, int32_t{r.right} - (int32_t{w.left} - 1), v, tops, bottoms);
  }
  if (int32_t{r.left} - kWindowThreshold <= w.right &&
      w.left <= int32_t{r.right} + kWindowThreshold) {
    Abut(v, int32_t{r.top} - (int32_t{w.bottom} + 1), h, lefts, rights);
    Abut(v, int32_t{r.bottom} - (int32_t{w.top} - 1), h, lefts, rights);
  }
}

void SnapRectToScreen(const Rect& r, const Rect& s, SnapDistance& distance, SnapOffset& offset) {
  Axis h{distance.h, offset.h};
  Axis v{distance.v, offset.v};
  const int32_t slack = (int32_t{s.right} - s.left) - (int32_t{r.right} - r.left);
  // The margin shrinks when the rectangle nearly fills the screen: a slack of 3 leaves 1 pixel,
  // and a rectangle wider than the screen gets 0.
  const int32_t m = std::clamp(slack / 2, 0, kMaxScreenMargin);
  if (r.top < s.bottom && r.bottom > s.top) {
    h.Try(int32_t{r.left} - (int32_t{s.left} + m), kScreenThreshold);
    h.Try(int32_t{r.right} - (int32_t{s.right} - m), kScreenThreshold);
  }
  if (r.left < s.right && r.right > s.left) {
    v.Try(int32_t{r.top} - (int32_t{s.top} + m), kScreenThreshold);
    v.Try(int32_t{r.bottom} - (int32_t{s.bottom} - m), kScreenThreshold);
  }
}
