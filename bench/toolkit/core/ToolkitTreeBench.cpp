// The toolkit's item tree at scale, with the cost fitted against the item count: the children of
// one item destroyed one by one, each leaving its parent, from either end, against destroying
// the parent with them; and walking a tree of ten children an item with ItemTree.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/toolkit/core/ToolkitBenchWindow.h"
#include "toolkit/core/ryx_ItemTree.h"

namespace {

constexpr std::size_t kFanOut = 10;

enum Destruction { kFirstToLast, kLastToFirst, kWithParent };

// Only the destruction is timed.
void BM_DestroyChildren(benchmark::State& state, Destruction destruction) {
  ToolkitBenchWindow bench;
  for (auto _ : state) {
    state.PauseTiming();
    FakeItem* parent = AddFakeItem(bench.content());
    std::vector<FakeItem*> children;
    for (int64_t i = 0; i < state.range(0); ++i)
      children.push_back(AddFakeItem(*parent));
    if (destruction == kLastToFirst) std::reverse(children.begin(), children.end());
    state.ResumeTiming();
    if (destruction != kWithParent) {
      for (FakeItem* child : children)
        child->Destroy();
    }
    parent->Destroy();
  }
  CountItems(state);
}
BENCHMARK_CAPTURE(BM_DestroyChildren, first_to_last, kFirstToLast)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity();
BENCHMARK_CAPTURE(BM_DestroyChildren, last_to_first, kLastToFirst)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity();
BENCHMARK_CAPTURE(BM_DestroyChildren, with_parent, kWithParent)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity();

// Level by level: each item made gets its ten children before the next one does.
void BM_WalkItemTree(benchmark::State& state) {
  ToolkitBenchWindow bench;
  std::vector<RYX::Item*> made{&bench.content()};
  for (std::size_t next = 0; made.size() <= static_cast<std::size_t>(state.range(0)); ++next) {
    for (std::size_t i = 0; i < kFanOut; ++i)
      made.push_back(AddFakeItem(*made[next]));
  }
  const RYX::ItemTree tree(&bench.content());
  for (auto _ : state) {
    std::size_t visited = 0;
    for (RYX::Item* item : tree) {
      benchmark::DoNotOptimize(item);
      ++visited;
    }
    benchmark::DoNotOptimize(visited);
  }
  CountItems(state);
}
BENCHMARK(BM_WalkItemTree)->Arg(1000)->Arg(10000)->Complexity();

}  // namespace
