// The event queue on the virtual clock: a 10-second scripted session (a click or a key every
// 100 ms, a repeating 50-ms timer) pulled through ReceiveNextEvent and dispatched, counted in
// dispatches per virtual second; and the null-event path (a time-out with nothing queued), which
// must not allocate.

#include <benchmark/benchmark.h>
#include <mac/CarbonEvents.h>
#include <mac/Events.h>
#include <mac/MacErrors.h>
#include <sim/sim.h>

#include "bench/support/AllocationCounter.h"

namespace {

constexpr int kVirtualSeconds = 10;
constexpr UInt32 kStepMs = 100;

void CountFiring(EventLoopTimerRef, void* data) {
  ++*static_cast<long*>(data);
}

// A fresh world without tombstones, with the 50-ms timer installed.
class Session {
 public:
  Session() {
    sim::WorldConfig config;
    config.keepTombstones = false;
    sim::Reset(config);
    upp_ = NewEventLoopTimerUPP(&CountFiring);
    InstallEventLoopTimer(GetMainEventLoop(), 0.05, 0.05, upp_, &firings_, &timer_);
  }
  ~Session() {
    RemoveEventLoopTimer(timer_);
    DisposeEventLoopTimerUPP(upp_);
  }

  long firings_ = 0;

 private:
  EventLoopTimerUPP upp_ = nullptr;
  EventLoopTimerRef timer_ = nullptr;
};

void BM_ScriptedSession(benchmark::State& state) {
  long dispatches = 0;
  for (auto _ : state) {
    Session session;
    for (int step = 0; step < kVirtualSeconds * 1000 / static_cast<int>(kStepMs) / 2; ++step) {
      sim::Input().After(kStepMs).Click({300, 300}).After(kStepMs).Key(0x00);
    }
    EventRef event = nullptr;
    while (sim::PendingSteps() > 0 &&
           ReceiveNextEvent(0, nullptr, kEventDurationForever, true, &event) == noErr) {
      SendEventToEventTarget(event, GetEventDispatcherTarget());
      ReleaseEvent(event);
      ++dispatches;
    }
    benchmark::DoNotOptimize(session.firings_);
  }
  state.counters["dispatches_per_virtual_second"] = benchmark::Counter(
      static_cast<double>(dispatches) / static_cast<double>(state.iterations() * kVirtualSeconds));
}
BENCHMARK(BM_ScriptedSession)->Unit(benchmark::kMillisecond);

void BM_NullEventPath(benchmark::State& state) {
  Session session;
  EventRef event = nullptr;
  ReceiveNextEvent(0, nullptr, kEventDurationNoWait, true, &event);  // the world starts
  const uint64_t before = bench_support::AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReceiveNextEvent(0, nullptr, kEventDurationNoWait, true, &event));
  }
  state.counters["allocations_per_call"] =
      benchmark::Counter(static_cast<double>(bench_support::AllocationCount() - before) /
                         static_cast<double>(state.iterations()));
}
BENCHMARK(BM_NullEventPath);

}  // namespace
