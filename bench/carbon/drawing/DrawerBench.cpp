// The drawer's text paths on a graphics world: a truncated text in a rectangle, word wrap, and
// font metrics served from the cache.
#include <string>

#include <benchmark/benchmark.h>
#include <mac/QDOffscreen.h>
#include <mac/QuickDraw.h>
#include <sim/sim.h>

#include "carbon/drawing/MacDrawer.h"
#include "carbon/drawing/MacFonts.h"
#include "carbon/windows/RegionHolder.h"

namespace {

// Measures three text operations of a drawer that draws into an offscreen graphics world. Each
// benchmark sets up its own world, then a drawer on it, and only then enters the timed loop, so
// neither set-up nor the making of the test text is timed. The world is declared before the drawer
// and therefore outlives it.
constexpr ZEKRect kBounds{0, 0, 200, 300};

// A world without tombstones, so memory stays flat, and a graphics world current.
class DrawingWorld {
 public:
  DrawingWorld() {
    sim::WorldConfig config;
    config.keepTombstones = false;
    sim::Reset(config);
    // The QuickDraw call takes a Rect, so the edges are copied one by one: 200 high and 300 wide.
    const Rect bounds{kBounds.top, kBounds.left, kBounds.bottom, kBounds.right};
    NewGWorld(&world_, 32, &bounds, nullptr, nullptr, 0);
    SetPort(world_);
  }
  ~DrawingWorld() {
    DisposeGWorld(world_);
    DisposeRegionPool();
  }
  // A copy would hold the same graphics world, and both destructors would dispose it.
  DrawingWorld(const DrawingWorld&) = delete;
  DrawingWorld& operator=(const DrawingWorld&) = delete;

  GWorldPtr get() const { return world_; }

 private:
  GWorldPtr world_ = nullptr;
};

// Repeats a 14-character phrase until it is long enough, then cuts it to the exact length. For 32
// it appends three times to 42 and cuts back, ending in "wrap".
std::string Words(std::size_t length) {
  std::string text;
  while (text.size() < length)
    text += "wrapped words ";
  text.resize(length);
  return text;
}

void BM_DrawTextInRectTruncated(benchmark::State& state) {
  DrawingWorld world;
  MacDrawer drawer(world.get(), kBounds, 0, false, DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
  const ZEKString text(Words(static_cast<std::size_t>(state.range(0))).c_str());
  // The rectangle stays 100 wide and 20 high whatever the text length, so the fit over the lengths
  // shows what the extra text costs.
  for (auto _ : state)
    drawer.DrawTextInRect(text, {10, 10, 30, 110}, 0);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DrawTextInRectTruncated)->Range(32, 256)->Complexity();

void BM_DrawTextWrapped(benchmark::State& state) {
  DrawingWorld world;
  MacDrawer drawer(world.get(), kBounds, 0, false, DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
  const ZEKString text(Words(static_cast<std::size_t>(state.range(0))).c_str());
  // The width of 120 forces the wrapping. The bottom is the largest 16-bit coordinate, so the
  // rectangle's height does not limit the longer texts.
  for (auto _ : state)
    drawer.DrawTextWrapped({0, 0, 32767, 120}, text);
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawTextWrapped)->Range(64, 4096);

void BM_CachedFontMetrics(benchmark::State& state) {
  DrawingWorld world;
  MacDrawer drawer(world.get(), kBounds, 0, false, DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
  ZEKFontMetrics metrics{};
  for (auto _ : state) {
    // The first call may have to fill the cache; over many iterations its share of the average
    // vanishes.
    drawer.GetFontMetrics(metrics);
    benchmark::DoNotOptimize(metrics);
  }
}
BENCHMARK(BM_CachedFontMetrics);

}  // namespace
