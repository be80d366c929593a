// The palette definition's hit test per mouse move over the tab row of a tab group of 1, 10 and
// 40 tabs. Each test builds the tabs' outlines less the ones before them: compare the time per
// move across the counts against one tab.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <mac/MacWindows.h>

#include "bench/support/HostedClient.h"
#include "carbon/windows/PaletteGroupOperations.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/PaletteWindowGeometry.h"
#include "carbon/windows/WindowLayer.h"

namespace {

constexpr uint16_t kTabbedFrame = 15;
constexpr int16_t kTabbedProcID = 11616 + kTabbedFrame;
constexpr Rect kBounds{100, 100, 400, 900};

void BM_TabRowHitTest(benchmark::State& state) {
  bench_support::HostedClient world;
  std::vector<WindowRef> tabs;
  for (int64_t i = 0; i < state.range(0); ++i) {
    const WindowRef window =
        NewPlatformWindow(kFloatingWindowKind, kBounds, nullptr, false, kTabbedProcID, true, 0);
    PaletteWindowData* record = window == nullptr ? nullptr : CreatePaletteRecord(window);
    if (record == nullptr) return state.SkipWithError("no palette window");
    AttachPaletteRecord(window, record);
    if (!tabs.empty()) AddPaletteAsTab(window, tabs.front(), false, true);
    tabs.push_back(window);
  }
  const WindowRef front = tabs.front();
  HiliteWindow(front, true);
  Rect row{};
  GetPaletteTabRowRect(kTabbedFrame, front, row);
  const int32_t width = row.right - row.left - 17;
  int32_t step = 0;
  int64_t onTabs = 0;
  for (auto _ : state) {
    const Point mouse{static_cast<short>(row.top + 10),
                      static_cast<short>(row.left + step++ % width)};
    const int16_t part = HitTestPaletteWindow(kTabbedFrame, front, mouse);
    onTabs += part >= kPaletteFirstTabPart ? 1 : 0;
    benchmark::DoNotOptimize(part);
  }
  state.counters["onTabs"] = static_cast<double>(onTabs) / static_cast<double>(state.iterations());
  state.SetComplexityN(state.range(0));
  for (WindowRef window : tabs)
    DisposeWindow(window);
  if (const std::string fault = world.ShutDown(); !fault.empty())
    state.SkipWithError(fault.c_str());
}
BENCHMARK(BM_TabRowHitTest)
    ->ArgName("tabs")
    ->Arg(1)
    ->Arg(10)
    ->Arg(40)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
