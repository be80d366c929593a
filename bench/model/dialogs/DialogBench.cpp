// Destroying a dialog of 10,000 items, with none of their handles or 1,000 of them owning a
// timer: every item handle retires and gives up its timers.
#include <benchmark/benchmark.h>

#include <cstdint>

#include <kxhost/Host.h>

#include "frame/ZEKPlugin.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/TrackerActions.h"
#include "suites/PluginEntry.h"
#include "tests/support/TestModelDialog.h"
#include "tests/support/TestModelItem.h"

namespace {

// Each iteration builds a dialog with the clock paused and times only its Destroy call. The host
// is started and the test dialog and item type are set up before the first build; the timer table
// is cleared and the factory reset before the host shuts down.
constexpr int32_t kItems = 10000;
constexpr const char* kType = "ZEK Bench Item Type";

unsigned char KeepFiring(void*, uint32_t) {
  return 1;
}

void BM_DestroyDialog(benchmark::State& state) {
  kxhost::Host host;
  const KXPluginRef zek =
      host.AddPlugin({"ZEK Dialog Manager", "ZEKDialogs.bundle"}, &ZEKPluginMain);
  host.Startup(zek);
  TestModelDialog::Install();
  TestModelItem::RegisterAs(kType);
  const int64_t timers = state.range(0);
  // With 1000 timers the spacing is 10000 / 1000 = 10, so items 0, 10, up to 9990 get one each; 0
  // timers gives 0, which the loop tests before taking a remainder.
  const int64_t spacing = timers > 0 ? kItems / timers : 0;
  for (auto _ : state) {
    state.PauseTiming();
    ZEKDialog* dialog = TestModelDialog::New(zek, "Bench", 2);
    for (int32_t i = 0; i < kItems; ++i) {
      ZEKItem* item = dialog->CreateItem(0, kType, {}, {}, 0, 0);
      if (spacing > 0 && i % spacing == 0) {
        item->CreateTimer(TimerRecord::kLongestInterval, kNeverAbort, &KeepFiring, nullptr);
      }
    }
    TestModelDialog::Take();
    state.ResumeTiming();
    dialog->Destroy();
  }
  TimerTable::Clear();
  TestModelDialog::Take();
  ZEKDialog::SetFactory(nullptr);
  host.Shutdown(zek);
}
BENCHMARK(BM_DestroyDialog)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
