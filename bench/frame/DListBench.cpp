// DList: appends (amortised growth by a quarter), removal during a walk (every removal moves the
// tail down, so removing every other element is quadratic by design) and linear searches.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "frame/DList.h"

namespace {

void* Element(int64_t n) {
  return reinterpret_cast<void*>(static_cast<uintptr_t>(n + 1));
}

void Fill(DList& list, int64_t n) {
  for (int64_t i = 0; i < n; ++i)
    benchmark::DoNotOptimize(list.Append(Element(i)));
}

void BM_Append(benchmark::State& state) {
  for (auto _ : state) {
    DList list;
    Fill(list, state.range(0));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Append)->Arg(100000)->Arg(1000000);

void BM_RemoveEveryOtherDuringWalk(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    DList list;
    Fill(list, state.range(0));
    state.ResumeTiming();
    bool remove = true;
    for (list.ResetCursor(); list.HasMore(); list.Next()) {
      if (remove) benchmark::DoNotOptimize(list.RemoveCurrent());
      remove = !remove;
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) / 2);
}
BENCHMARK(BM_RemoveEveryOtherDuringWalk)->Arg(100000)->Unit(benchmark::kMillisecond);

// The value searched for is absent: every search walks the whole list.
void BM_IndexOfAbsent(benchmark::State& state) {
  DList list;
  Fill(list, state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(list.IndexOf(nullptr));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IndexOfAbsent)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
