// GetItem on a toolkit dialog for every id of 1,000 and 5,000 push buttons: the lookup walks the
// items in level order, so the whole sweep grows with the square of the count (about 25x).
#include <cstdint>

#include <benchmark/benchmark.h>

#include "BenchDialog.h"

namespace {

void BM_GetItemForEveryID(benchmark::State& state) {
  bench_support::BenchDialog bench;
  const ZEKDialogRef dialog = bench.NewDialog();
  if (!bench.Ready(state, dialog)) return;
  const int64_t count = state.range(0);
  bench.AddButtons(dialog, count);
  int64_t found = 0;
  for (auto _ : state) {
    for (int64_t id = 1; id <= count; ++id)
      found += bench.dialogs().GetItem(dialog, static_cast<int32_t>(id)) != nullptr ? 1 : 0;
  }
  if (found != count * state.iterations()) state.SkipWithError("an id was not found");
  state.SetComplexityN(count);
  bench.dialogs().Destroy(dialog);
  bench.Finish(state);
}
BENCHMARK(BM_GetItemForEveryID)
    ->ArgName("items")
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNSquared);

}  // namespace
