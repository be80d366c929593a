// Random runs of 10,000 palette group operations (tab choice, front tab, show and hide, activation,
// leaving and rejoining) among dialogs of which 100 are palettes: in 10 tab groups of 10 tabs, and
// the same operations on the palettes left alone. The time per operation should grow no faster
// than the tab and window counts.
#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include <sim/sim.h>

#include "bench/support/StartedDialogManager.h"
#include "carbon/windows/PaletteGroupOperations.h"
#include "carbon/windows/PaletteWindowData.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"

namespace {

constexpr int32_t kOperations = 10000;
constexpr int32_t kPaletteStyle = 5;
constexpr int32_t kPlainStyle = 2;

WindowRef MakePalette(KXPluginRef plugin) {
  ZEKDialog* dialog = ZEKDialog::Create(plugin, "Bench", 0, kPaletteStyle, {}, 0, 0);
  const WindowRef window = dialog->GetWindowRef();
  if (GetPaletteData(window) == nullptr) {
    if (PaletteWindowData* record = CreatePaletteRecord(window)) {
      AttachPaletteRecord(window, record);
    }
  }
  dialog->Show(true);
  return window;
}

// range(0): tabs per group (1 leaves the palettes alone); range(1): dialogs in all, 100 palettes.
void BM_PaletteGroupOperations(benchmark::State& state) {
  bench_support::StartedDialogManager started(state, bench_support::WithoutTombstones());
  if (!started.Started()) return;
  const KXPluginRef zek = started.Plugin();
  started.host().ZEKStarted(zek);
  const auto tabs = static_cast<size_t>(state.range(0));
  const auto dialogs = static_cast<int32_t>(state.range(1));
  std::vector<WindowRef> palettes;
  for (int32_t i = 0; i < 100; ++i)
    palettes.push_back(MakePalette(zek));
  for (int32_t i = 100; i < dialogs; ++i)
    ZEKDialog::Create(zek, "Other", 0, kPlainStyle, {}, 0, 0);
  for (size_t i = 0; i < palettes.size(); ++i) {
    if (i % tabs != 0) AddPaletteAsTab(palettes[i], palettes[i - i % tabs], false, false);
  }
  std::mt19937 random(7);
  std::uniform_int_distribution<size_t> anyPalette(0, palettes.size() - 1);
  std::uniform_int_distribution<int32_t> anyTab(0, static_cast<int32_t>(tabs) - 1);
  for (auto _ : state) {
    for (int32_t op = 0; op < kOperations; ++op) {
      const WindowRef window = palettes[anyPalette(random)];
      switch (op % 6) {
        case 0:
          SelectTab(window, anyTab(random));
          break;
        case 1:
          BringOwnTabToFront(window);
          break;
        case 2:
          ShowHidePaletteGroup(window, false);
          break;
        case 3:
          ShowHidePaletteGroup(window, true);
          break;
        case 4:
          ActivatePaletteGroup(window, true);
          break;
        default: {
          // Leaves its tab group and joins the tab group it was in again.
          const PaletteWindowData* record = GetPaletteData(window);
          const WindowRef head = record->tabHead->window;
          const WindowRef other =
              head != window ? head : (record->tabLink.next ? record->tabLink.next->window : head);
          RemovePaletteFromGroup(window, window);
          if (other != window) AddPaletteAsTab(window, other, false, false);
        }
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kOperations);
  ZEKDialogList::Global().DeleteAll();
}
BENCHMARK(BM_PaletteGroupOperations)
    ->ArgNames({"tabs", "dialogs"})
    ->ArgsProduct({{1, 10}, {100, 200}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
