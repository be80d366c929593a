// The Mac host suite's FilterEvent for 10^5 idle events (null, or mouse-moved when argument
// "moved" is 1) as the application passes them, behind 1, 50 or 500 plain platform windows and
// with 0 or 100 dialogs open. Compare across windows and dialogs: an idle event should not cost
// a walk of either.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <mac/Events.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKMacHostSuite.h>

#include "bench/support/HostedClient.h"

namespace {

constexpr int64_t kEvents = 100000;
constexpr uint32_t kMouseMovedMessage = 0xFAu << 24;
constexpr int32_t kDocumentStyle = 1;

KXErr NoItems(ZEKDialogRef) {
  return 0;
}

void BM_FilterEvent(benchmark::State& state) {
  // A null event polls the keys and every poll lets a tick pass: the idle script never starves.
  sim::WorldConfig config;
  config.starvationGrace = std::numeric_limits<uint64_t>::max();
  bench_support::HostedClient world({}, config);
  const auto* dialogs = world.Acquire<ZEKDialogSuite9>(ZEK_DIALOG_SUITE, 9);
  if (dialogs == nullptr) return state.SkipWithError("dialog suite refused");
  const ZEKMacHostEntry_FilterEvent filter = world.host().Self().Entry<ZEKMacHostEntry_FilterEvent>(
      ZEK_MAC_HOST_SUITE, 2, offsetof(ZEKMacHostSuite2, FilterEvent) / sizeof(KXProc));

  std::vector<WindowRef> windows(static_cast<std::size_t>(state.range(0)));
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const auto offset = static_cast<int16_t>(i % 200);
    const Rect bounds{offset, offset, static_cast<int16_t>(offset + 100),
                      static_cast<int16_t>(offset + 100)};
    if (CreateNewWindow(kDocumentWindowClass, 0, &bounds, &windows[i]) != noErr)
      return state.SkipWithError("no window");
    ShowWindow(windows[i]);
  }
  std::vector<ZEKDialogRef> open;
  for (int64_t i = 0; i < state.range(1); ++i) {
    ZEKDialogRef dialog =
        dialogs->Create(world.Client(), "Bench", 0, kDocumentStyle, &NoItems, 0, 0);
    if (dialog == nullptr) return state.SkipWithError("no dialog");
    open.push_back(dialog);
  }

  EventRecord event{};
  if (state.range(2) != 0) {
    event.what = osEvt;
    event.message = kMouseMovedMessage;
  }
  for (auto _ : state) {
    for (int64_t i = 0; i < kEvents; ++i) {
      event.when = static_cast<uint32_t>(i);
      benchmark::DoNotOptimize(filter(&event));
    }
  }
  state.SetItemsProcessed(state.iterations() * kEvents);

  for (ZEKDialogRef dialog : open)
    dialogs->Destroy(dialog);
  for (WindowRef window : windows)
    DisposeWindow(window);
  world.Release(ZEK_DIALOG_SUITE, 9);
  if (const std::string fault = world.ShutDown(); !fault.empty())
    state.SkipWithError(fault.c_str());
}
BENCHMARK(BM_FilterEvent)
    ->ArgNames({"windows", "dialogs", "moved"})
    ->ArgsProduct({{1, 50, 500}, {0, 100}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
