// Saver scopes as drawing code opens them by the million, and the region pool's scan.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <mac/QuickDraw.h>
#include <sim/sim.h>

#include "carbon/windows/ClipSaver.h"
#include "carbon/windows/ColorPatternState.h"
#include "carbon/windows/PenModeSaver.h"
#include "carbon/windows/PenStateSaver.h"
#include "carbon/windows/PortSaver.h"
#include "carbon/windows/RegionHolder.h"
#include "carbon/windows/TextStateSaver.h"

namespace {

constexpr int kScopes = 1'000'000;
constexpr int kPoolSize = 20;

// A world that keeps no tombstones, so created and disposed objects do not pile up; the pool is
// emptied before the world goes.
class BenchWorld {
 public:
  BenchWorld() {
    sim::WorldConfig config;
    config.keepTombstones = false;
    sim::Reset(config);
  }
  ~BenchWorld() { DisposeRegionPool(); }
};

struct PenMode {
  PenModeSaver saver{patXor};
};
struct Colors {
  ColorPatternState saver{{0, 0, 0}, {0xFFFF, 0xFFFF, 0xFFFF}};
};

template <typename Saver>
void BM_SaverScope(benchmark::State& state) {
  BenchWorld world;
  for (auto _ : state) {
    Saver saver;
    benchmark::DoNotOptimize(&saver);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_TEMPLATE(BM_SaverScope, PortSaver)->Iterations(kScopes);
BENCHMARK_TEMPLATE(BM_SaverScope, PenStateSaver)->Iterations(kScopes);
BENCHMARK_TEMPLATE(BM_SaverScope, PenMode)->Iterations(kScopes);
BENCHMARK_TEMPLATE(BM_SaverScope, TextStateSaver)->Iterations(kScopes);
BENCHMARK_TEMPLATE(BM_SaverScope, ClipSaver)->Iterations(kScopes);
BENCHMARK_TEMPLATE(BM_SaverScope, Colors)->Iterations(kScopes);

// With held regions in front, a take scans past them to the free entry at their end; with all 20
// held, it scans the whole table twice and makes and disposes a region of its own.
void BM_RegionPoolScan(benchmark::State& state) {
  BenchWorld world;
  std::vector<std::unique_ptr<RegionHolder>> held;
  for (int i = 0; i < state.range(0); ++i)
    held.push_back(std::make_unique<RegionHolder>());
  for (auto _ : state) {
    RegionHolder holder;
    benchmark::DoNotOptimize(holder.Get());
  }
  held.clear();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RegionPoolScan)->Arg(0)->Arg(kPoolSize - 1)->Arg(kPoolSize);

}  // namespace
