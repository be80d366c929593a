// RenumberGroup over a dock of 10 tab groups of 10 tabs among 200 palette dialogs, beside the
// same call on one ungrouped palette: the dialogs are looked up by window once per call, so the
// time per member should stay flat rather than grow with the dialog count.
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/StartedDialogManager.h"
#include "carbon/dialogs/PaletteGroupNumbering.h"
#include "carbon/windows/PaletteGroupOperations.h"
#include "carbon/windows/PaletteWindowData.h"
#include "frame/KXErrException.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"

namespace {

constexpr int32_t kTabbedStyle = 5;
constexpr int32_t kDialogs = 200;

// kDialogs tabbed palettes with records; the first groups x tabs of them form one dock.
class PaletteDock {
 public:
  PaletteDock(KXPluginRef plugin, int32_t groups, int32_t tabs) {
    for (int32_t i = 0; i < kDialogs; ++i) {
      ZEKDialog* dialog =
          ZEKDialog::Create(plugin, ("P" + std::to_string(i)).c_str(), 0, kTabbedStyle, {}, 0, 0);
      const WindowRef window = dialog->GetWindowRef();
      if (PaletteWindowData* record = CreatePaletteRecord(window)) {
        AttachPaletteRecord(window, record);
      }
      windows_.push_back(window);
    }
    // Tab groups through the tab join, stacked by their links (the stacking is not measured).
    PaletteWindowData* top = GetPaletteData(windows_.front());
    for (int32_t group = 0; group < groups; ++group) {
      const WindowRef head = windows_.at(group * tabs);
      for (int32_t tab = 1; tab < tabs; ++tab) {
        AddPaletteAsTab(windows_.at(group * tabs + tab), head, false, true);
      }
      if (group == 0 || top == nullptr) continue;
      top->dockHead =
          PaletteGroupLink::CallKindProc8(top->dockHead, &GetPaletteData(head)->dockLink, nullptr);
      SetDockHeadOfAll(top->dockHead, top->dockHead);
    }
  }
  ~PaletteDock() {
    for (WindowRef window : windows_)
      FreePaletteRecord(window);
    ZEKDialogList::Global().DeleteAll();
  }
  bool Complete() const {
    for (WindowRef window : windows_) {
      if (GetPaletteData(window) == nullptr) return false;
    }
    return true;
  }
  PaletteGroupLink* DockHead() const { return GetPaletteData(windows_.front())->dockHead; }

 private:
  std::vector<WindowRef> windows_;
};

// Arguments: tab groups, tabs per group (1 x 1: the ungrouped palette).
void BM_RenumberGroup(benchmark::State& state) {
  bench_support::StartedDialogManager zek(state, bench_support::WithoutTombstones());
  if (!zek.Started()) return;
  const auto groups = static_cast<int32_t>(state.range(0));
  const auto tabs = static_cast<int32_t>(state.range(1));
  try {
    const PaletteDock dock(zek.Plugin(), groups, tabs);
    if (!dock.Complete()) return state.SkipWithError("a palette record was refused");
    for (auto _ : state) {
      RenumberGroup(dock.DockHead(), "Group", true);
    }
    state.SetItemsProcessed(state.iterations() * groups * tabs);
  } catch (const Tessel::KXErrException& e) {
    state.SkipWithError(("no palette: " + std::to_string(e.Code())).c_str());
  }
}
BENCHMARK(BM_RenumberGroup)->ArgNames({"groups", "tabs"})->Args({1, 1})->Args({10, 10});

}  // namespace
