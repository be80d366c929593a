// The timer table at 10, 1,000 and 10,000 pending timers: adding and removing one, finding and
// aborting one, removing an owner's timers, and one tracker step over the table.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "model/dialogs/TickClock.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/TrackerActions.h"
#include "tests/support/TestObject.h"
#include "tests/support/TestTracker.h"

namespace {

constexpr ZEKRect kBounds{0, 0, 20, 100};

unsigned char KeepFiring(void*, uint32_t) {
  return 1;
}
void IgnoreAbort(void*, uint32_t, int32_t) {}

// A dialog and an item holding the given number of timers that never fall due.
struct PendingTimers {
  explicit PendingTimers(int64_t count) : dialog(nullptr, kBounds), item(dialog, kBounds) {
    TimerTable::Clear();
    for (int64_t i = 0; i < count; ++i)
      Add(item);
  }
  ~PendingTimers() { TimerTable::Clear(); }

  static uint32_t Add(ZEKBase& owner, uint32_t delay = TimerRecord::kLongestInterval) {
    return owner.CreateTimer(delay, kNeverAbort, &KeepFiring, &IgnoreAbort);
  }

  TestDialog dialog;
  TestItem item;
};

void BM_AddAndRemove(benchmark::State& state) {
  PendingTimers timers(state.range(0));
  for (auto _ : state)
    TimerTable::RemoveTimer(PendingTimers::Add(timers.item));
}
BENCHMARK(BM_AddAndRemove)->Arg(10)->Arg(1000)->Arg(10000);

void BM_FindAndAbort(benchmark::State& state) {
  PendingTimers timers(state.range(0));
  for (auto _ : state) {
    const uint32_t id = PendingTimers::Add(timers.item);
    benchmark::DoNotOptimize(TimerTable::FindTimer(id));
    TimerTable::AbortTimer(id);
  }
}
BENCHMARK(BM_FindAndAbort)->Arg(10)->Arg(1000)->Arg(10000);

void BM_RemoveTimersOfOwner(benchmark::State& state) {
  PendingTimers timers(state.range(0));
  TestItem owner(timers.dialog, kBounds);
  for (auto _ : state) {
    for (int i = 0; i < 4; ++i)
      PendingTimers::Add(owner);
    TimerTable::RemoveTimersOf(owner.GetRef());
  }
}
BENCHMARK(BM_RemoveTimersOfOwner)->Arg(10)->Arg(1000)->Arg(10000);

// One step with a move: the abort pass and the fire pass over every slot; none is due.
void BM_TrackerStep(benchmark::State& state) {
  PendingTimers timers(state.range(0));
  TestTracker tracker;
  tracker.SetAction(TrackerAction::kMove);
  for (auto _ : state)
    tracker.Step();
}
BENCHMARK(BM_TrackerStep)->Arg(10)->Arg(1000)->Arg(10000);

// Every timer due and fired at each pass.
void BM_RunTimersAllDue(benchmark::State& state) {
  PendingTimers timers(0);
  for (int64_t i = 0; i < state.range(0); ++i)
    PendingTimers::Add(timers.item, 0);
  TestTracker tracker;
  uint32_t now = GetTickMilliseconds();
  for (auto _ : state)
    TimerTable::RunTimers(&tracker, false, now += 10);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RunTimersAllDue)->Arg(10)->Arg(1000)->Arg(10000);

}  // namespace
