// Toolkit dialog items made and dropped in numbers through the dialog suite: creating 100 and
// 1,000 buttons (about 10x), destroying a dialog of 5,000 buttons flat or spread over groups 5
// deep, destroying 5,000 buttons one by one, and applying a tab order of 1,000 links.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchDialog.h"

namespace {

// Must divide evenly by any nonzero depth given to AddSpread, or the integer division there makes
// fewer buttons; depth 5 gives 1,000 a group.
constexpr int64_t kManyItems = 5000;
// Group ids start above the button ids: at depth 5 the last button has id 1 + 4 * 5000 + 999 =
// 21000, while the groups have 100000 to 100004.
constexpr int32_t kGroupIDs = 100000;

using bench_support::BenchDialog;

void BM_CreateItems(benchmark::State& state) {
  BenchDialog bench;
  for (auto _ : state) {
    // Only AddButtons is timed; making and destroying the dialog fall in the paused stretches.
    state.PauseTiming();
    const ZEKDialogRef dialog = bench.NewDialog();
    // Ready has already marked the run as skipped, which is what allows leaving the loop early;
    // Finish below still gives the suites back.
    if (!bench.Ready(state, dialog)) break;
    state.ResumeTiming();
    bench.AddButtons(dialog, state.range(0));
    state.PauseTiming();
    bench.dialogs().Destroy(dialog);
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
  bench.Finish(state);
}
BENCHMARK(BM_CreateItems)
    ->ArgName("items")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// depth 0: every button in the dialog; else the buttons spread evenly over a chain of that many
// nested groups.
void AddSpread(BenchDialog& bench, ZEKDialogRef dialog, int64_t depth) {
  if (depth == 0) {
    bench.AddButtons(dialog, kManyItems);
    return;
  }
  // Null puts the first group straight into the dialog; each later one goes into the group before
  // it.
  ZEKItemRef parent = nullptr;
  for (int64_t level = 0; level < depth; ++level) {
    parent = bench.AddGroup(dialog, static_cast<int32_t>(kGroupIDs + level), parent);
    // Ids step by kManyItems a level though only kManyItems / depth of them are used, so levels do
    // not collide: at depth 5 they are 1 to 1000, then 5001 to 6000, and so on.
    bench.AddButtons(dialog, kManyItems / depth, static_cast<int32_t>(1 + level * kManyItems),
                     parent);
  }
}

void BM_DestroyDialogOf5000Items(benchmark::State& state) {
  BenchDialog bench;
  for (auto _ : state) {
    state.PauseTiming();
    const ZEKDialogRef dialog = bench.NewDialog();
    if (!bench.Ready(state, dialog)) break;
    AddSpread(bench, dialog, state.range(0));
    state.ResumeTiming();
    // The one timed call. Both depths hold the same 5,000 buttons; depth 5 adds only its five
    // groups.
    bench.dialogs().Destroy(dialog);
  }
  bench.Finish(state);
}
BENCHMARK(BM_DestroyDialogOf5000Items)
    ->ArgName("depth")
    ->Arg(0)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond);

void BM_DestroyItem5000Times(benchmark::State& state) {
  BenchDialog bench;
  std::vector<ZEKItemRef> buttons;
  for (auto _ : state) {
    state.PauseTiming();
    const ZEKDialogRef dialog = bench.NewDialog();
    if (!bench.Ready(state, dialog)) break;
    bench.AddButtons(dialog, kManyItems);
    // Refs left from the previous iteration belong to a dialog already destroyed.
    buttons.clear();
    // The refs are collected while the timer is paused, since each GetItem searches the dialog and
    // would add its own cost to that of DestroyItem.
    for (int32_t id = 1; id <= kManyItems; ++id)
      buttons.push_back(bench.dialogs().GetItem(dialog, id));
    state.ResumeTiming();
    for (ZEKItemRef button : buttons)
      bench.dialogs().DestroyItem(dialog, button);
    state.PauseTiming();
    bench.dialogs().Destroy(dialog);
    state.ResumeTiming();
  }
  bench.Finish(state);
}
BENCHMARK(BM_DestroyItem5000Times)->Unit(benchmark::kMillisecond);

void BM_ApplyTabOrderOf1000Links(benchmark::State& state) {
  constexpr int32_t kLinks = 1000;
  BenchDialog bench;
  const ZEKDialogRef dialog = bench.NewDialog();
  if (!bench.Ready(state, dialog)) return;
  // A chain of 1,000 links joins 1,001 buttons.
  bench.AddButtons(dialog, kLinks + 1);
  std::vector<ZEKItemRef> buttons;
  for (int32_t id = 1; id <= kLinks + 1; ++id)
    buttons.push_back(bench.dialogs().GetItem(dialog, id));
  ZEKItemRef first = nullptr;
  for (auto _ : state) {
    // Applying uses the links up.
    state.PauseTiming();
    bench.items().SetAsFirstItem(buttons.front());
    // Links each button to the one made after it, ids 1 to 1001; the last is given no successor.
    for (std::size_t i = 0; i + 1 < buttons.size(); ++i)
      bench.items().SetNextItem(buttons[i], buttons[i + 1]);
    state.ResumeTiming();
    benchmark::DoNotOptimize(bench.dialogs().ApplyTabOrder(dialog));
  }
  // Looks at the dialog after the last apply and compares the head only, not the links behind it.
  bench.dialogs().GetFirstItem(dialog, &first);
  if (first != buttons.front()) state.SkipWithError("the chain does not start with the first");
  bench.dialogs().Destroy(dialog);
  bench.Finish(state);
}
BENCHMARK(BM_ApplyTabOrderOf1000Links)->Unit(benchmark::kMicrosecond);

}  // namespace
