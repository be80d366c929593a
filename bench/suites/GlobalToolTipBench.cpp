// The basic suite's tool tip shown and hidden 1,000 times in the started dialog manager: each
// show replaces the pending hide timer, so at most one timer lives at any time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "bench/support/HostedClient.h"
#include "carbon/windows/RegionHolder.h"
#include "model/dialogs/GlobalToolTipWindow.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/ZEKDialogList.h"

namespace {

constexpr int kCycles = 1000;

void BM_ToolTipShowHideCycles(benchmark::State& state) {
  bench_support::HostedClient hosted;
  hosted.host().ZEKStarted(hosted.host().DialogManager());
  const ZEKString text("A tip of some length");
  std::size_t mostTimers = 0;
  for (auto _ : state) {
    for (int i = 0; i < kCycles; ++i) {
      ShowToolTipWindow(ZEKPoint{100, static_cast<int16_t>(i % 1000)}, text);
      mostTimers = std::max(mostTimers, TimerTable::Count());
      if (i % 2 == 0) HideToolTipWindow();
    }
    HideToolTipWindow();
  }
  state.counters["most_live_timers"] = static_cast<double>(mostTimers);
  if (mostTimers > 1) state.SkipWithError("more than one live tip timer");
  ZEKDialogList::Global().DeleteAll();
  DisposeRegionPool();
  if (const std::string fault = hosted.ShutDown(); !fault.empty()) {
    state.SkipWithError(fault.c_str());
  }
}
BENCHMARK(BM_ToolTipShowHideCycles)->Unit(benchmark::kMillisecond);

}  // namespace
