// The platform tracker's share of every null event: on the desk, and hovering over an item; both
// report their allocations per event, which must be 0. And the null events the idle timer
// dispatches per virtual second while it is held.
#include <benchmark/benchmark.h>

#include <cstdint>

#include <kxhost/Host.h>
#include <mac/Events.h>
#include <sim/sim.h>

#include "bench/support/AllocationCounter.h"
#include "carbon/windows/IdleTimer.h"
#include "carbon/windows/MacTracker.h"
#include "carbon/windows/RegionHolder.h"
#include "frame/ZEKPlugin.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItem.h"
#include "suites/PluginEntry.h"

void operator delete(void* block, const std::nothrow_t&) noexcept {
  std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
  std::free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
  std::free(block);
}

namespace {

constexpr uint64_t kVirtualSecond = 1000000;

// The started dialog manager with a platform dialog of two items; the dialog is passed to the
// tracker directly, as the dispatcher does for the window under the mouse.
class Session {
 public:
  Session() {
    // Every polling call lets a tick pass: millions of events are hours of virtual time.
    sim::WorldConfig config;
    config.starvationGrace = kVirtualSecond * 3600 * 24 * 365;
    sim::Reset(config);
    plugin_ = host_.AddPlugin({"ZEK Dialog Manager", "ZEKDialogs.bundle"}, &ZEKPluginMain);
    host_.HostInit().options = 0x1000;
    host_.Startup(plugin_);
    host_.ZEKStarted(plugin_);
    try {
      dialog_ = ZEKDialog::Create(plugin_, "Bench", 0, 2, {}, 0, 0);
      dialog_->SetBoundsRect({40, 40, 240, 340});
      for (int16_t i = 0; i < 2; ++i) {
        const auto top = static_cast<int16_t>(10 + 40 * i);
        dialog_->CreateItem(i + 1, "ZEK Item Group Type",
                            {top, 10, static_cast<int16_t>(top + 30), 100}, {}, 0, 0);
      }
    } catch (...) {
      dialog_ = nullptr;
    }
  }
  ~Session() {
    ZEKDialogList::Global().DeleteAll();
    DisposeRegionPool();
    host_.Shutdown(plugin_);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  ZEKDialog* dialog() const { return dialog_; }

 private:
  kxhost::Host host_;
  KXPluginRef plugin_ = nullptr;
  ZEKDialog* dialog_ = nullptr;
};

void TrackNullEvents(benchmark::State& state, bool overItem) {
  Session session;
  MacTracker* tracker = GetCurrentMacTracker();
  if (tracker == nullptr || session.dialog() == nullptr) {
    state.SkipWithError("no tracker or dialog");
    return;
  }
  ZEKDialog* dialog = overItem ? session.dialog() : nullptr;
  EventRecord event{nullEvent, 0, 0, {60, 60}, 0};
  const uint64_t before = bench_support::AllocationCount();
  for (auto _ : state) {
    // A move of one pixel each time, so that the hovered item is stepped.
    event.where.h = static_cast<int16_t>(event.where.h == 60 ? 61 : 60);
    ++event.when;
    TrackModifierKeys(*tracker, event);
    TrackMouseEvent(*tracker, dialog, event);
  }
  state.counters["allocations/event"] =
      benchmark::Counter(static_cast<double>(bench_support::AllocationCount() - before),
                         benchmark::Counter::kAvgIterations);
}

void BM_NullEventOnTheDesk(benchmark::State& state) {
  TrackNullEvents(state, false);
}
BENCHMARK(BM_NullEventOnTheDesk);

void BM_NullEventOverAnItem(benchmark::State& state) {
  TrackNullEvents(state, true);
}
BENCHMARK(BM_NullEventOverAnItem);

uint64_t dispatches = 0;
unsigned char CountDispatch(void*, uint32_t) {
  ++dispatches;
  return 1;
}

void BM_IdleDispatchesPerVirtualSecond(benchmark::State& state) {
  Session session;
  if (session.dialog() == nullptr) {
    state.SkipWithError("no dialog");
    return;
  }
  // A timer of interval 0 fires once for every record dispatched.
  session.dialog()->CreateTimer(0, 0, &CountDispatch, nullptr);
  dispatches = 0;
  uint64_t seconds = 0;
  RetainIdleTimer();
  for (auto _ : state) {
    sim::Run(kVirtualSecond);
    ++seconds;
  }
  ReleaseIdleTimer();
  state.counters["dispatches/virtual s"] =
      benchmark::Counter(static_cast<double>(dispatches) / static_cast<double>(seconds));
}
BENCHMARK(BM_IdleDispatchesPerVirtualSecond);

}  // namespace
