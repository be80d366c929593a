// One notification from an item: the notifier registers its handle, is delivered and retires
// it, with 0 or 1,000 timers of other objects pending.
#include <benchmark/benchmark.h>

#include "model/dialogs/TimerTable.h"
#include "model/dialogs/TrackerActions.h"
#include "tests/support/TestObject.h"

namespace {

constexpr ZEKRect kBounds{0, 0, 20, 100};

unsigned char KeepFiring(void*, uint32_t) {
  return 1;
}
void Notified(ZEKItemRef, ZEKNotifierRef handle) {
  benchmark::DoNotOptimize(handle);
}

void BM_SendNotify(benchmark::State& state) {
  TimerTable::Clear();
  TestDialog dialog(nullptr, kBounds);
  TestItem timerOwner(dialog, kBounds);
  for (int64_t i = 0; i < state.range(0); ++i) {
    timerOwner.CreateTimer(TimerRecord::kLongestInterval, kNeverAbort, &KeepFiring, nullptr);
  }
  TestItem item(dialog, kBounds);
  item.SetNotifyProc(&Notified);
  for (auto _ : state) {
    item.SendNotify(nullptr);
    item.Take();
  }
  TimerTable::Clear();
}
BENCHMARK(BM_SendNotify)->Arg(0)->Arg(1000);

}  // namespace
