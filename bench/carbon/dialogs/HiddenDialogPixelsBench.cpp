// Building a hidden 6000 x 2200 dialog of titled push buttons in a grid: the pixel stores should
// hold bytes only for what is drawn, and nothing is drawn before the dialog is shown.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include <kxhost/Host.h>
#include <sim/sim.h>

#include "carbon/windows/RegionHolder.h"
#include "frame/KXErrException.h"
#include "frame/ZEKString.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItem.h"
#include "suites/PluginEntry.h"

namespace {

// Builds a dialog of titled push buttons, 100 to a row, once per iteration and reports how many
// pixel bytes the build added. A reading taken before the loop serves as the baseline, and a
// second one is taken while the finished dialog still exists. Each dialog is destroyed before the
// next is made, so passes do not add up. The clock is not paused, so the time covers creation,
// titling and destruction.
constexpr int16_t kColumns = 100;
constexpr int16_t kButtonWidth = 60;
constexpr int16_t kButtonHeight = 22;

void BM_HiddenDialogPixels(benchmark::State& state) {
  sim::WorldConfig config;
  // Disposed objects are not kept, so the thousands of items made in each pass do not pile up in
  // the simulated world.
  config.keepTombstones = false;
  sim::Reset(config);
  kxhost::Host host;
  KXPluginRef plugin = host.AddPlugin({"ZEK Dialog Manager", "ZEKDialogs.bundle"}, &ZEKPluginMain);
  host.Startup(plugin);
  host.ZEKStarted(plugin);
  const auto count = static_cast<int32_t>(state.range(0));
  // Rounds up so that a partly filled last row still gets its height: 10,000 buttons give 10,099 /
  // 100 = 100 rows, and 10,001 would give 101.
  const auto rows = static_cast<int16_t>((count + kColumns - 1) / kColumns);
  // Read after start-up, so bytes already held by then are not charged to the dialog.
  const uint64_t before = sim::HeldPixelBytes().now;
  uint64_t held = 0;
  for (auto _ : state) {
    ZEKDialog* dialog = nullptr;
    try {
      dialog = ZEKDialog::Create(plugin, "Bench", 0, 1, {}, 0, 0);
    } catch (const Tessel::KXErrException& e) {
      state.SkipWithError(("no dialog: " + std::to_string(e.Code())).c_str());
      break;
    }
    dialog->Size(kColumns * kButtonWidth, static_cast<int16_t>(rows * kButtonHeight));
    for (int32_t i = 0; i < count; ++i) {
      // The integer division comes first and yields the row: button 250 is in row 2, column 50, so
      // top is 44 and left is 3000.
      const auto top = static_cast<int16_t>(i / kColumns * kButtonHeight);
      const auto left = static_cast<int16_t>(i % kColumns * kButtonWidth);
      ZEKItem* item = dialog->CreateItem(
          i + 1, ZEKItemType::kTextPushButton,
          {top, left, static_cast<int16_t>(top + kButtonHeight),
           static_cast<int16_t>(left + kButtonWidth)},
          {}, 0, 0);
      item->SetText(ZEKString(("Button " + std::to_string(i + 1)).c_str()));
    }
    // Must be read before Destroy, while the buttons exist. Each pass overwrites the value, so the
    // counter reports the last one.
    held = sim::HeldPixelBytes().now - before;
    dialog->Destroy();
  }
  state.counters["pixel_bytes_held"] = static_cast<double>(held);
  ZEKDialogList::Global().DeleteAll();
  DisposeRegionPool();
  host.Shutdown(plugin);
}
BENCHMARK(BM_HiddenDialogPixels)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
