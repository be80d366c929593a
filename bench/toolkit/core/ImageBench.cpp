// An icon reference image list of 10^3 and 10^4 ids, each holding an icon of its own: adding
// them, finding each, removing each, and destroying the list, which releases every icon.
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <mac/Icons.h>
#include <sim/sim.h>

#include "bench/support/ToolkitWorld.h"
#include "toolkit/core/ryx_Image.h"

namespace {

// One registered icon per id.
class IconSet {
 public:
  // Icons are registered once per run and shared by the lists FilledList makes. The position in
  // icons_ is the id, so ids run from 0 to count - 1.
  explicit IconSet(int64_t count) {
    for (int64_t i = 0; i < count; ++i)
      icons_.push_back(
          reinterpret_cast<uintptr_t>(sim::RegisterIcon(FourCC("ZEKb"), FourCC("icon"))));
  }

  std::unique_ptr<RYX::Image> FilledList() const {
    auto image = std::make_unique<RYX::Image>(RYX::Image::kIconRef, 32, 32, 0);
    Fill(*image);
    return image;
  }

  void Fill(RYX::Image& image) const {
    for (std::size_t id = 0; id < icons_.size(); ++id)
      image.AddImage(static_cast<uint32_t>(id), icons_[id]);
  }

  uint32_t Count() const { return static_cast<uint32_t>(icons_.size()); }

 private:
  // Declared first, so it is destroyed after icons_. A list should go before its IconSet, whose
  // world holds the icons; the benchmarks declare the list later, so it does.
  bench_support::ToolkitWorld world_;
  std::vector<uintptr_t> icons_;
};

void BM_ImageAdd(benchmark::State& state) {
  const IconSet icons(state.range(0));
  for (auto _ : state) {
    // Constructing the list is timed along with the adds.
    std::unique_ptr<RYX::Image> image = icons.FilledList();
    state.PauseTiming();  // the destruction is measured on its own
    image.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ImageFind(benchmark::State& state) {
  const IconSet icons(state.range(0));
  // Built once before timing starts and searched again by each iteration.
  const std::unique_ptr<RYX::Image> image = icons.FilledList();
  for (auto _ : state) {
    // Each step makes two lookups, a hit and a miss: with 1,000 icons the misses ask for ids 1000
    // to 1999, which were not added. The pair counts as one item in the rate.
    for (uint32_t id = 0; id < icons.Count(); ++id) {
      uintptr_t datum = 0;
      image->GetImageData(id, datum);
      benchmark::DoNotOptimize(datum);
      benchmark::DoNotOptimize(image->HasImage(id + icons.Count()));  // a miss
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ImageRemove(benchmark::State& state) {
  const IconSet icons(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    // The timed loop removes every id, so each iteration needs a full list again. The list itself
    // goes at the end of the body with the timer running, so that last step is in the time too.
    const std::unique_ptr<RYX::Image> image = icons.FilledList();
    state.ResumeTiming();
    for (uint32_t id = 0; id < icons.Count(); ++id)
      image->RemoveImage(id);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ImageDestroy(benchmark::State& state) {
  const IconSet icons(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<RYX::Image> image = icons.FilledList();
    state.ResumeTiming();
    // Destroys the full list inside the timed stretch; the pointer is null when the body ends.
    image.reset();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ImageAdd)->Arg(1000)->Arg(10000);
BENCHMARK(BM_ImageFind)->Arg(1000)->Arg(10000);
BENCHMARK(BM_ImageRemove)->Arg(1000)->Arg(10000);
BENCHMARK(BM_ImageDestroy)->Arg(1000)->Arg(10000);

}  // namespace
