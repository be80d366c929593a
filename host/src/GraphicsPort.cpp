/*
 * Tracks the drawing state of one port and copies 32-bit pixel maps into its target. Points pass
 * through the current matrix into a bounding box, ClipToPath turns that box into the clip, and
 * DrawPixelMap cuts the copied rectangle down to it. Matrix, path and clip form one state that is
 * saved and restored together. Shapes are reduced to their bounds, so a clip is always a
 * rectangle.
 */
#include "GraphicsPort.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <mac/QDOffscreen.h>

namespace kxhost {

namespace {

constexpr double kFixedOne = 65536.0;
constexpr int kRowBytesMask = 0x3FFF;
constexpr int kBytesPerPixel = 4;

// A coordinate as a pixel, held far inside int so box arithmetic cannot overflow; NaN goes low.
int ToPixel(double v) {
  constexpr double kLimit = 1 << 24;
  if (!(v > -kLimit)) return -static_cast<int>(kLimit);
  if (!(v < kLimit)) return static_cast<int>(kLimit);
  return static_cast<int>(std::lround(v));
}

}  // namespace

GraphicsMatrix GraphicsMatrix::Of(const KGMFloatMatrix& m) {
  return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

GraphicsMatrix GraphicsMatrix::Of(const KGMFixedMatrix& m) {
  // 16.16 fixed point: 0x18000 / 65536 = 1.5.
  return {m.a / kFixedOne, m.b / kFixedOne,  m.c / kFixedOne,
          m.d / kFixedOne, m.tx / kFixedOne, m.ty / kFixedOne};
}

// With this matrix moving by (10, 20) and first scaling by 2, the point (1, 1) becomes (2, 2),
// then (12, 22).
GraphicsMatrix GraphicsMatrix::After(const GraphicsMatrix& first) const {
  return {a * first.a + c * first.b,        b * first.a + d * first.b,
          a * first.c + c * first.d,        b * first.c + d * first.d,
          a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
}

void GraphicsPort::RestoreState() {
  if (saved_.empty()) return;
  state_ = saved_.back();
  saved_.pop_back();
}

void GraphicsPort::AddPoint(double x, double y) {
  const GraphicsMatrix& m = state_.matrix;
  const double px = m.a * x + m.c * y + m.tx;
  const double py = m.b * x + m.d * y + m.ty;
  // The first point starts a box of its own; growing one from zero would pull the origin into the
  // path.
  if (!state_.path) {
    state_.path = GraphicsBox{px, py, px, py};
    return;
  }
  GraphicsBox& box = *state_.path;
  box = {std::min(box.left, px), std::min(box.top, py), std::max(box.right, px),
         std::max(box.bottom, py)};
}

void GraphicsPort::ClipToPath() {
  // An empty path clips everything away.
  GraphicsBox box = state_.path.value_or(GraphicsBox{0, 0, 0, 0});
  // Boxes that do not meet leave left beyond right, or top beyond bottom, which DrawPixelMap takes
  // as nothing to draw.
  if (state_.clip) {
    const GraphicsBox& old = *state_.clip;
    box = {std::max(box.left, old.left), std::max(box.top, old.top), std::min(box.right, old.right),
           std::min(box.bottom, old.bottom)};
  }
  state_.clip = box;
  state_.path.reset();
}

void GraphicsPort::Reset() {
  // The target and the cached mark are not part of State and outlive a reset.
  state_ = State{};
  saved_.clear();
}

Blit GraphicsPort::DrawPixelMap(const ZEKPixelMap& pixels, const GraphicsMatrix& placement) const {
  // Tested before the target, so a scaled or rotated draw answers kUnsupported even on a port
  // without one.
  const GraphicsMatrix matrix = state_.matrix.After(placement);
  if (pixels.depth != 32 || !matrix.IsTranslation()) return Blit::kUnsupported;
  if (target_ == nullptr) return Blit::kNothing;
  PixMapHandle map = GetPortPixMap(target_);
  if (map == nullptr) return Blit::kNothing;
  if (GetPixDepth(map) != 32) return Blit::kUnsupported;

  const long sourceRowBytes = pixels.rowBytes & kRowBytesMask;
  // A row has to hold all its pixels: a width of 100 needs at least 400 bytes.
  if (pixels.base == nullptr || pixels.width <= 0 || pixels.height <= 0 ||
      sourceRowBytes < long{pixels.width} * kBytesPerPixel) {
    return Blit::kNothing;
  }
  const int x0 = ToPixel(matrix.tx);
  const int y0 = ToPixel(matrix.ty);
  Rect bounds{};
  GetPortBounds(target_, &bounds);
  int left = std::max<int>(x0, bounds.left);
  int top = std::max<int>(y0, bounds.top);
  int right = std::min<int>(x0 + pixels.width, bounds.right);
  int bottom = std::min<int>(y0 + pixels.height, bounds.bottom);
  if (state_.clip) {
    left = std::max(left, ToPixel(state_.clip->left));
    top = std::max(top, ToPixel(state_.clip->top));
    right = std::min(right, ToPixel(state_.clip->right));
    bottom = std::min(bottom, ToPixel(state_.clip->bottom));
  }
  if (left >= right || top >= bottom) return Blit::kNothing;

  LockPixels(map);
  auto* target = reinterpret_cast<uint8_t*>(GetPixBaseAddr(map));
  if (target == nullptr) return Blit::kNothing;
  const long targetRowBytes = GetPixRowBytes(map) & kRowBytesMask;
  const auto* source = static_cast<const uint8_t*>(pixels.base);
  const std::size_t span = static_cast<std::size_t>(right - left) * kBytesPerPixel;
  for (int y = top; y < bottom; ++y) {
    // Target offsets count from the port's bounds, source offsets from the map's corner. With x0 =
    // -5 and bounds.left = 0, left is 0 and each source row starts 5 pixels, 20 bytes, in.
    std::memcpy(target + (y - bounds.top) * targetRowBytes + (left - bounds.left) * kBytesPerPixel,
                source + (y - y0) * sourceRowBytes + (left - x0) * kBytesPerPixel, span);
  }
  return Blit::kDrawn;
}

}  // namespace kxhost
