// The toolkit back end's timer table at 10, 1,000 and 10,000 timers: making them, one tick of
// the event-loop timer with every timer due, aborting one, and the owners of 10^6 timers going.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <sim/sim.h>

#include "bench/support/ToolkitWorld.h"
#include "tests/toolkit/backend/FakeTimerOwner.h"
#include "toolkit/backend/AdapterTimerTable.h"

namespace {

using ZEKSpace::AdapterTimerTable;

constexpr uint64_t kTickMicros = 50000;
constexpr uint32_t kNeverDue = 0x7FFFFFFF;

unsigned char KeepFiring(void*, uint32_t) {
  return 1;
}
void IgnoreAbort(void*, uint32_t, int32_t) {}

uint32_t Add(FakeTimerOwner& owner, uint32_t delay = kNeverDue) {
  return owner.CreateCallbackTimer(delay, 0, &KeepFiring, &IgnoreAbort);
}

void AddMany(FakeTimerOwner& owner, int64_t count, uint32_t delay = kNeverDue) {
  for (int64_t i = 0; i < count; ++i)
    Add(owner, delay);
}

void BM_Build(benchmark::State& state) {
  bench_support::ToolkitWorld world;
  FakeTimerOwner owner;
  for (auto _ : state) {
    AddMany(owner, state.range(0));
    state.PauseTiming();
    AdapterTimerTable::AbortTimersOfOwner(&owner);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Build)->Arg(10)->Arg(1000)->Arg(10000);

// Every timer is due at every tick and stays.
void BM_Tick(benchmark::State& state) {
  bench_support::ToolkitWorld world;
  FakeTimerOwner owner;
  AddMany(owner, state.range(0), 0);
  for (auto _ : state)
    sim::Run(kTickMicros);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  AdapterTimerTable::AbortTimersOfOwner(&owner);
}
BENCHMARK(BM_Tick)->Arg(10)->Arg(1000)->Arg(10000);

// One timer made and aborted beside the pending ones.
void BM_AbortTimer(benchmark::State& state) {
  bench_support::ToolkitWorld world;
  FakeTimerOwner owner;
  AddMany(owner, state.range(0));
  for (auto _ : state)
    AdapterTimerTable::AbortTimer(Add(owner));
  AdapterTimerTable::AbortTimersOfOwner(&owner);
}
BENCHMARK(BM_AbortTimer)->Arg(10)->Arg(1000)->Arg(10000);

// 1,000 owners of 1,000 timers each go one after another.
void BM_OwnersGo(benchmark::State& state) {
  constexpr int kOwners = 1000;
  constexpr int64_t kTimersEach = 1000;
  bench_support::ToolkitWorld world;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::unique_ptr<FakeTimerOwner>> owners;
    for (int i = 0; i < kOwners; ++i) {
      owners.push_back(std::make_unique<FakeTimerOwner>());
      AddMany(*owners.back(), kTimersEach);
    }
    state.ResumeTiming();
    owners.clear();
  }
  state.SetItemsProcessed(state.iterations() * kOwners * kTimersEach);
}
BENCHMARK(BM_OwnersGo)->Unit(benchmark::kMillisecond);

}  // namespace
