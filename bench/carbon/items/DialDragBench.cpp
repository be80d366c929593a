// A 100-step drag around a 64 by 64 dial in a shown dialog, each step redrawn at once through the
// dial's offscreen image: the time per redraw, classic and over the theme's face.
#include <cmath>
#include <cstdint>

#include <benchmark/benchmark.h>

#include <sim/sim.h>

#include "bench/support/StartedDialogManager.h"
#include "carbon/items/ZEKDial.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "tests/support/TestTracker.h"

namespace {

// Simulates a full turn of the mouse around a dial and redraws after every movement. Both
// benchmarks share one routine and differ only in the system version that the simulated world
// reports. One iteration is a complete gesture of press, drags and release, in that order, on a
// dialog and dial made once beforehand.
constexpr int32_t kSteps = 100;

void RunDrag(benchmark::State& state, int32_t systemVersion) {
  sim::WorldConfig config = bench_support::WithoutTombstones();
  // Set before the manager starts, because the configuration is handed over in its constructor.
  config.gestalt[kx::FourCC("sysv")] = systemVersion;
  bench_support::StartedDialogManager started(state, config);
  if (!started.Started()) return;
  const KXPluginRef zek = started.Plugin();
  ZEKDialog* dialog = ZEKDialog::Create(zek, "Bench", 0, 1, {}, 0, 0);
  dialog->Show(true);
  auto* dial =
      dynamic_cast<ZEKDial*>(dialog->CreateItem(1, ZEKDial::kTypeName, {10, 10, 74, 74}, {}, 0, 0));
  TestTracker tracker;
  // Runs on across iterations, so every event gets a later time than the one before.
  uint32_t time = 0;
  for (auto _ : state) {
    tracker.Press(*dial, {2, 32}, ++time);
    for (int32_t step = 1; step < kSteps; ++step) {
      // A circle of radius 28 about the dial's centre at 32, 32, so the points stay within 4 to
      // 60. The sine is subtracted because v grows downwards: step 25 is a quarter turn, giving h
      // 32 and v 4, at the top.
      const double angle = step * 2.0 * 3.14159265358979 / kSteps;
      const auto h = static_cast<int16_t>(32 + 28 * std::cos(angle));
      const auto v = static_cast<int16_t>(32 - 28 * std::sin(angle));
      tracker.Drag({v, h}, ++time);
      // Draws this step now, so that successive drags are not merged into one redraw.
      dial->Update();
    }
    tracker.Release({2, 32}, ++time);
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
  ZEKDialogList::Global().DeleteAll();
}

void BM_DialDragClassic(benchmark::State& state) {
  RunDrag(state, 0x0900);
}
BENCHMARK(BM_DialDragClassic)->Unit(benchmark::kMillisecond);

void BM_DialDragThemed(benchmark::State& state) {
  RunDrag(state, 0x1010);
}
BENCHMARK(BM_DialDragThemed)->Unit(benchmark::kMillisecond);

}  // namespace
