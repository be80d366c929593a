// One snap of a dragged palette's outline per drag move, among 10, 100 and 1,000 visible windows on
// 1 to 4 screens, against the same move of a single palette alone on its screens. ReadEachMove
// reads every window's and screen's bounds on each move, as the input procedure does; ReadOnce
// computes from bounds read at the start of the drag. Compare the time per move across the counts.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>
#include <mac/MacWindows.h>
#include <sim/World.h>

#include "carbon/windows/DraggerSnapping.h"

namespace {

constexpr SInt16 kScreenWidth = 1440;
constexpr SInt16 kScreenHeight = 900;

// Screens side by side; windows spread over them in a grid; the dragged palette on the first.
class SnapWorld {
 public:
  SnapWorld(int64_t windows, int64_t screens) {
    sim::WorldConfig config;
    config.keepTombstones = false;
    config.screens.clear();
    for (int64_t i = 0; i < screens; ++i) {
      const auto left = static_cast<SInt16>(i * kScreenWidth);
      config.screens.push_back(
          {{0, left, kScreenHeight, static_cast<SInt16>(left + kScreenWidth)}, 32, i == 0, true});
    }
    sim::Reset(config);
    palette_ = Make({300, 300, 500, 420});
    for (int64_t i = 0; i < windows; ++i) {
      const auto h = static_cast<SInt16>((i * 37) % (screens * kScreenWidth - 200));
      const auto v = static_cast<SInt16>(40 + (i * 53) % (kScreenHeight - 200));
      others_.push_back(Make({v, h, static_cast<SInt16>(v + 120), static_cast<SInt16>(h + 160)}));
    }
  }
  ~SnapWorld() {
    for (WindowRef window : others_)
      DisposeWindow(window);
    DisposeWindow(palette_);
  }
  SnapWorld(const SnapWorld&) = delete;
  SnapWorld& operator=(const SnapWorld&) = delete;

  WindowRef Palette() const { return palette_; }
  // The palette's outline after the n-th move of a drag that wanders over the first screen.
  static Rect Moved(int64_t n) {
    const auto dh = static_cast<short>((n * 7) % 900);
    const auto dv = static_cast<short>((n * 3) % 500);
    Rect dragged{300, 300, 500, 420};
    OffsetRect(&dragged, dh, dv);
    return dragged;
  }

 private:
  static WindowRef Make(Rect content) {
    WindowRef window = nullptr;
    CreateNewWindow(kFloatingWindowClass, 0, &content, &window);
    ShowWindow(window);
    return window;
  }

  WindowRef palette_ = nullptr;
  std::vector<WindowRef> others_;
};

void BM_SnapReadEachMove(benchmark::State& state) {
  const SnapWorld world(state.range(0), state.range(1));
  int64_t move = 0;
  for (auto _ : state) {
    const DragSnapTargets targets = CollectDragSnapTargets(world.Palette());
    benchmark::DoNotOptimize(ComputeDragSnap(SnapWorld::Moved(move++), targets));
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_SnapReadOnce(benchmark::State& state) {
  const SnapWorld world(state.range(0), state.range(1));
  const DragSnapTargets targets = CollectDragSnapTargets(world.Palette());
  int64_t move = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(ComputeDragSnap(SnapWorld::Moved(move++), targets));
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_SnapReadEachMove)
    ->ArgNames({"windows", "screens"})
    ->ArgsProduct({{0, 10, 100, 1000}, {1, 2, 4}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnapReadOnce)
    ->ArgNames({"windows", "screens"})
    ->ArgsProduct({{0, 10, 100, 1000}, {1, 2, 4}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
