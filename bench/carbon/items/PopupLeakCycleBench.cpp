// Leak cycles: a thousand popup-control opens, each ended by Escape, and a thousand full-text
// popups of a list entry, each run and hidden again. The counters are what the cycles left
// behind (dialogs, windows, handles, timers): all 0 when nothing leaks; "shown" counts the cycles
// whose popup really showed.
#include <cstdint>

#include <benchmark/benchmark.h>

#include <kx/zek_host_abi.h>
#include <kxhost/Host.h>
#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "carbon/items/ZEKPopupControl.h"
#include "handles/LiveHandles.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/lists/ZEKList.h"
#include "suites/PluginEntry.h"
#include "tests/support/TestTracker.h"

namespace {

constexpr int32_t kCycles = 1000;
constexpr uint32_t kFullTextPopups = 0x80000;
constexpr UInt16 kEscapeKey = 0x35;

struct Counts {
  int64_t dialogs, windows, handles, timers;
  static Counts Now() {
    return {static_cast<int64_t>(ZEKDialogList::Global().Count()),
            static_cast<int64_t>(sim::LiveCount(sim::ObjectKind::Window)),
            static_cast<int64_t>(ZEKSpace::LiveHandles::Count()),
            static_cast<int64_t>(TimerTable::Count())};
  }
};

// shown: how many of the cycles really showed their popup.
void Report(benchmark::State& state, const Counts& before, int64_t shown) {
  const Counts after = Counts::Now();
  state.counters["shown"] = static_cast<double>(shown);
  state.counters["dialogs"] = static_cast<double>(after.dialogs - before.dialogs);
  state.counters["windows"] = static_cast<double>(after.windows - before.windows);
  state.counters["handles"] = static_cast<double>(after.handles - before.handles);
  state.counters["timers"] = static_cast<double>(after.timers - before.timers);
  state.SetItemsProcessed(state.iterations() * kCycles);
}

// The plug-in started in a fresh world with the host's option word; null when it failed.
KXPluginRef StartIn(kxhost::Host& host, uint32_t options) {
  sim::WorldConfig config;
  config.keepTombstones = false;
  sim::Reset(config);
  host.HostInit().options = options;
  KXPluginRef zek = host.AddPlugin({"ZEK Dialog Manager", "ZEKDialogs.bundle"}, &ZEKPluginMain);
  return host.Startup(zek) == 0 ? zek : nullptr;
}

ZEKDialog* ShownDialog(KXPluginRef zek) {
  ZEKDialog* dialog = ZEKDialog::Create(zek, "Bench", 0, 1, {}, 0, 0);
  dialog->Show(true);
  MoveWindow(dialog->GetWindowRef(), 100, 100, false);
  return dialog;
}

void BM_PopupControlOpenCycles(benchmark::State& state) {
  kxhost::Host host;
  KXPluginRef zek = StartIn(host, 0);
  if (zek == nullptr) {
    state.SkipWithError("start-up failed");
    return;
  }
  ZEKDialog* dialog = ShownDialog(zek);
  auto* control = dynamic_cast<ZEKPopupControl*>(
      dialog->CreateItem(1, ZEKPopupControl::kButtonTypeName, {10, 150, 30, 170}, {}, 0, 0));
  if (control == nullptr) {
    state.SkipWithError("no popup control");
    return;
  }
  control->SetFloatMax(100);
  TestTracker tracker;
  uint32_t time = 0;
  int64_t shown = 0;
  const auto open = [&] {
    sim::Input().Call([&] { shown += control->IsMenuShown() ? 1 : 0; });
    sim::Input().Key(kEscapeKey);
    tracker.Press(*control, {10, 10}, ++time);
    tracker.Release({10, 10}, ++time);
  };
  // What the first run makes for good (handler procedures, pooled regions) is no leak.
  open();
  shown = 0;
  const Counts before = Counts::Now();
  for (auto _ : state) {
    for (int32_t cycle = 0; cycle < kCycles; ++cycle)
      open();
  }
  Report(state, before, shown);
  ZEKDialogList::Global().DeleteAll();
  host.Shutdown(zek);
}
BENCHMARK(BM_PopupControlOpenCycles)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EntryPopupHoverCycles(benchmark::State& state) {
  kxhost::Host host;
  KXPluginRef zek = StartIn(host, kFullTextPopups);
  if (zek == nullptr) {
    state.SkipWithError("start-up failed");
    return;
  }
  ZEKDialog* dialog = ShownDialog(zek);
  ZEKItem* box = dialog->CreateItem(5, "ZEK List Box Type", {10, 10, 112, 90}, {}, 0, 0);
  ZEKList* list = box->GetList();
  list->SetEntryHeight(20);
  for (const char* text : {"An entry text far too long for its narrow row", "B"})
    list->InsertEntry(-1)->SetText(ZEKString(text));
  box->Redraw();
  ZEKEntry* cut = list->GetEntryAtIndex(0);
  ZEKEntry* fits = list->GetEntryAtIndex(1);
  // The mouse over each entry's text, in the list item's coordinates and on the screen.
  const auto restOn = [list](ZEKEntry& entry) {
    const ZEKRect text = entry.GetCachedRect();
    ZEKPoint point{static_cast<int16_t>(text.top + 4), static_cast<int16_t>(text.left + 4)};
    entry.LocalToScreenPoint(point);
    const ZEKPoint screen = point;
    static_cast<ZEKItem*>(list->GetItem())->ScreenToLocalPoint(point);
    TestTracker tracker;
    tracker.SetAction(TrackerAction::kMove);
    tracker.SetPoints(point, screen);
    entry.TrackTextPopup(&tracker);
  };
  int64_t shown = 0;
  const auto hover = [&] {
    ZEKRect text = cut->GetCachedRect();
    cut->LocalToScreenRect(text);
    // The popup's run lasts while the mouse is over it.
    sim::Input().MouseMove(
        {static_cast<int16_t>(text.top + 4), static_cast<int16_t>(text.left + 4)});
    sim::PumpUntilIdle();
    sim::Input().Call([&] { shown += cut->IsShowingTextPopup() ? 1 : 0; });
    sim::Input().Key(kEscapeKey);
    restOn(*cut);
    restOn(*fits);
  };
  // The first hover makes the list's popup, which the list keeps.
  hover();
  shown = 0;
  const Counts before = Counts::Now();
  for (auto _ : state) {
    for (int32_t cycle = 0; cycle < kCycles; ++cycle)
      hover();
  }
  Report(state, before, shown);
  ZEKDialogList::Global().DeleteAll();
  host.Shutdown(zek);
}
BENCHMARK(BM_EntryPopupHoverCycles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
