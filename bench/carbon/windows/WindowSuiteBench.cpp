// "ZEK Window Suite" windows made, shown and disposed of, 10, 100 and 1000 at a time, as a client
// calls the suite. Compare the time per window across the counts: a walk of the window list per
// call makes it grow with the count.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <zek/ZEKWindowSuite.h>

#include "bench/support/HostedClient.h"

namespace {

constexpr ZEKWindowKind kDocumentKind = 100;
constexpr ZEKWindowKind kPaletteKind = 2;

void BM_CreateShowDispose(benchmark::State& state) {
  bench_support::HostedClient world;
  const auto* suite = world.Acquire<ZEKWindowSuite1>(ZEK_WINDOW_SUITE, 1);
  if (suite == nullptr) return state.SkipWithError("window suite refused");
  const ZEKWindowKind kind = state.range(1) != 0 ? kPaletteKind : kDocumentKind;
  const uint8_t title[] = {5, 'B', 'e', 'n', 'c', 'h'};
  std::vector<OpaqueWindowPtr*> windows(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    for (std::size_t i = 0; i < windows.size(); ++i) {
      const auto offset = static_cast<int16_t>(40 + i % 400);
      const ZEKRect bounds{offset, offset, static_cast<int16_t>(offset + 100),
                           static_cast<int16_t>(offset + 200)};
      windows[i] = suite->CreateWindow(kind, nullptr, &bounds, title, false, true, i);
      suite->ShowHideWindow(windows[i]);
    }
    for (OpaqueWindowPtr* window : windows)
      suite->DisposeWindow(window);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
  world.Release(ZEK_WINDOW_SUITE, 1);
  if (const std::string fault = world.ShutDown(); !fault.empty())
    state.SkipWithError(fault.c_str());
}
BENCHMARK(BM_CreateShowDispose)
    ->ArgNames({"windows", "palette"})
    ->ArgsProduct({{10, 100, 1000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
