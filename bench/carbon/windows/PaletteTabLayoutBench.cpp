// LayoutTabs over a tab group of 1, 10 and 40 tabs, each title measured on every layout. Compare
// the time per tab with the one-tab group: the layout itself is linear in the tabs.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>
#include <mac/CoreFoundation.h>
#include <mac/MacWindows.h>

#include "bench/support/StartedDialogManager.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/WindowLayer.h"

namespace {

constexpr int16_t kTabbedPaletteProcID = 11631;
constexpr Rect kBounds{100, 100, 400, 700};

// Tabbed palette windows linked into one tab group, the first its head and front tab.
class TabGroup {
 public:
  explicit TabGroup(int64_t tabs) {
    for (int64_t i = 0; i < tabs; ++i) {
      const WindowRef window = NewPlatformWindow(kFloatingWindowKind, kBounds, CFSTR("Swatches"),
                                                 false, kTabbedPaletteProcID, true, 0);
      PaletteWindowData* record = CreatePaletteRecord(window);
      if (record == nullptr) {
        DisposePlatformWindow(window);
        continue;
      }
      AttachPaletteRecord(window, record);
      windows_.push_back(window);
      if (windows_.size() == 1) continue;
      PaletteWindowData* head = GetPaletteData(windows_.front());
      head->tabHead = PaletteGroupLink::CallKindProc8(head->tabHead, &record->tabLink, nullptr);
      record->tabHead = head->tabHead;
      record->isFrontTab = 0;
    }
  }
  ~TabGroup() {
    for (WindowRef window : windows_) {
      FreePaletteRecord(window);
      DisposePlatformWindow(window);
    }
  }
  size_t Size() const { return windows_.size(); }
  WindowRef Front() const { return windows_.front(); }

 private:
  std::vector<WindowRef> windows_;
};

void BM_LayoutTabs(benchmark::State& state) {
  bench_support::StartedDialogManager zek(state);
  if (!zek.Started()) return;
  const TabGroup group(state.range(0));
  if (group.Size() != static_cast<size_t>(state.range(0))) {
    return state.SkipWithError("a palette record was refused");
  }
  for (auto _ : state) {
    LayoutTabs(group.Front());
    benchmark::DoNotOptimize(GetPaletteData(group.Front())->tabRect);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LayoutTabs)->ArgName("tabs")->Arg(1)->Arg(10)->Arg(40)->Complexity();

}  // namespace
