// Press, hold for ten repeats and release a spin edit's up arrow, over and over: the time per
// cycle against the same cycle on a bare picture button, and the timers left pending (never more
// than the one repeat while held, none after the release).
#include <algorithm>
#include <cstdint>

#include <benchmark/benchmark.h>

#include <kxhost/Host.h>
#include <sim/sim.h>

#include "carbon/items/ZEKPicturePushButton.h"
#include "carbon/items/ZEKSpinEditPopup.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "suites/PluginEntry.h"
#include "tests/support/TestTracker.h"

namespace {

// Both benchmarks pass through one routine, which starts the plug-in, shows a dialog and asks a
// callback for the item to press. Since only that callback differs, the two times can be compared
// directly. A simulated clock, carried from cycle to cycle, drives the repeats, so no real waiting
// is timed.
constexpr int32_t kRepeats = 10;
constexpr ZEKPoint kInArrow{4, 7};

// The callback runs once, before the timer baseline is taken; the item it returns must live until
// the dialogs are deleted after the loop.
template <typename Target>
void RunCycles(benchmark::State& state, Target target) {
  sim::WorldConfig config;
  config.keepTombstones = false;
  // The system version has to be in the config before Reset, which makes the world from it.
  config.gestalt[kx::FourCC("sysv")] = 0x1010;
  sim::Reset(config);
  kxhost::Host host;
  KXPluginRef zek = host.AddPlugin({"ZEK Dialog Manager", "ZEKDialogs.bundle"}, &ZEKPluginMain);
  if (host.Startup(zek) != 0) {
    state.SkipWithError("start-up failed");
    return;
  }
  ZEKDialog* dialog = ZEKDialog::Create(zek, "Bench", 0, 1, {}, 0, 0);
  dialog->Show(true);
  ZEKItem& arrow = target(*dialog);
  const std::size_t before = TimerTable::Count();
  std::size_t mostHeld = 0;
  std::size_t left = 0;
  TestTracker tracker;
  uint32_t time = 0;
  for (auto _ : state) {
    // With F as the first delay and R as the interval, the first cycle presses at 10, drags from
    // 10+F+R to 10+F+10R and releases at 20+F+10R.
    tracker.Press(arrow, kInArrow, time += 10);
    time += ZEKSpinEditPopup::kFirstRepeatMs;
    for (int32_t repeat = 0; repeat < kRepeats; ++repeat) {
      tracker.Drag(kInArrow, time += ZEKSpinEditPopup::kRepeatIntervalMs);
      mostHeld = std::max(mostHeld, TimerTable::Count() - before);
    }
    tracker.Release(kInArrow, time += 10);
    tracker.EndTracking();
    // Keeping the maximum over all cycles lets a timer left by a single cycle show in the counter.
    left = std::max(left, TimerTable::Count() - before);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["timers_held"] = static_cast<double>(mostHeld);
  state.counters["timers_left"] = static_cast<double>(left);
  ZEKDialogList::Global().DeleteAll();
  host.Shutdown(zek);
}

void BM_PictureButtonHold(benchmark::State& state) {
  RunCycles(state, [](ZEKDialog& dialog) -> ZEKItem& {
    return *dialog.CreateItem(1, ZEKPicturePushButton::kTypeName, {10, 10, 20, 25}, {}, 0, 0);
  });
}
BENCHMARK(BM_PictureButtonHold)->Unit(benchmark::kMicrosecond);

void BM_SpinEditHold(benchmark::State& state) {
  RunCycles(state, [](ZEKDialog& dialog) -> ZEKItem& {
    ZEKItem* spin = dialog.CreateItem(1, ZEKSpinEdit::kTypeName, {10, 10, 30, 110}, {}, 0, 0);
    // The high maximum gives the value room to rise through the repeats of a long run.
    spin->SetFloatMax(1.0e9f);
    return *spin->GetChildItem(ZEKSpinEditPopup::kUpArrowIndex);
  });
}
BENCHMARK(BM_SpinEditHold)->Unit(benchmark::kMicrosecond);

}  // namespace
