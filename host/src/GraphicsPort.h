// A graphics-manager port: its target stand-in port, matrix, path, clip and saved states, and the
// pixel-map blit into the target.
#pragma once

#include <optional>
#include <vector>

#include <kx/gm_suites.h>
#include <mac/QuickDraw.h>

namespace kxhost {

// x' = a x + c y + tx, y' = b x + d y + ty.
struct GraphicsMatrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static GraphicsMatrix Of(const KGMFloatMatrix& m);
  static GraphicsMatrix Of(const KGMFixedMatrix& m);
  // This matrix applied after first.
  GraphicsMatrix After(const GraphicsMatrix& first) const;
  bool IsTranslation() const { return a == 1 && b == 0 && c == 0 && d == 1; }
};

struct GraphicsBox {
  double left, top, right, bottom;
};

// What a pixel-map draw did.
enum class Blit : uint8_t { kDrawn, kNothing, kUnsupported };

class GraphicsPort {
 public:
  explicit GraphicsPort(CGrafPtr target) : target_(target) {}

  void Retarget(CGrafPtr target) { target_ = target; }
  // A port released to the host's cache is the host's until taken over again.
  void SetCached(bool cached) { cached_ = cached; }
  bool Cached() const { return cached_; }
  void SetMatrix(const GraphicsMatrix& matrix) { state_.matrix = matrix; }
  void ConcatMatrix(const GraphicsMatrix& matrix) { state_.matrix = state_.matrix.After(matrix); }
  void SaveState() { saved_.push_back(state_); }
  // An unbalanced restore keeps the state.
  void RestoreState();
  void BeginPath() { state_.path.reset(); }
  // Points are taken through the matrix, so the path's bounds are in the target's pixels.
  void AddPoint(double x, double y);
  // The clip becomes the path's bounds within the clip so far; the path is used up.
  void ClipToPath();
  void Reset();

  // Copies the map's A, R, G, B bytes into the target at the matrix's translation (the port's
  // matrix after the draw's), clipped to the target's bounds and the clip.
  Blit DrawPixelMap(const ZEKPixelMap& pixels, const GraphicsMatrix& placement) const;

 private:
  struct State {
    GraphicsMatrix matrix;
    std::optional<GraphicsBox> path;
    std::optional<GraphicsBox> clip;
  };

  CGrafPtr target_;
  State state_;
  std::vector<State> saved_;
  bool cached_ = false;
};

}  // namespace kxhost
