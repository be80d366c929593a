// An item group from a 'DITL' of 100, 1,000 and 10,000 static texts, through the dialog suite as
// a plug-in asks for it: ten times the items should take about ten times the time.
#include <zek/ZEKDialogSuite.h>

#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sim/Resources.h>

#include "bench/support/HostedClient.h"

namespace {

// Measures the one suite call that turns a resource into a group of dialog items. The resources
// are added to the client's file once, before the loop, so each iteration asks for the same list.
// Each iteration also gets a new dialog, made and destroyed with the timer paused, so groups do
// not pile up in one dialog.
constexpr int16_t kResourceID = 128;
constexpr uint8_t kStaticTextKind = 8;
constexpr int32_t kDialogVersion = 9;

void BM_ItemGroupFromItemList(benchmark::State& state) {
  bench_support::HostedClient hosted;
  const auto* dialogs = hosted.Acquire<ZEKDialogSuite9>(ZEK_DIALOG_SUITE, kDialogVersion);
  if (dialogs == nullptr) {
    state.SkipWithError("no dialog suite");
    return;
  }
  const auto count = static_cast<std::size_t>(state.range(0));
  // The entries are all equal, with one text and one box 16 high and 100 wide, so runs differ only
  // in their number.
  const std::vector<sim::DialogItem> items(
      count, sim::TextItem(kStaticTextKind, {10, 10, 26, 110}, "Label"));
  // Resources are told apart by type and ID, so both can use 128.
  hosted.host()
      .ResourceFile(hosted.Client())
      .Add(kx::FourCC("DLOG"), kResourceID,
           sim::DialogTemplate({40, 40, 240, 340}, kResourceID, "Bench"))
      .Add(kx::FourCC("DITL"), kResourceID, sim::DialogItemList(items));
  int marker = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ZEKDialogRef dialog = dialogs->Create(hosted.Client(), "Bench", 0, 1, nullptr, 0, 0);
    state.ResumeTiming();
    benchmark::DoNotOptimize(dialogs->CreateItemGroupFromResource(dialog, hosted.Client(), &marker,
                                                                  kResourceID, 0, 0, 0));
    state.PauseTiming();
    dialogs->Destroy(dialog);
    state.ResumeTiming();
  }
  // The linear fit requested at registration takes its N from here.
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
  hosted.Release(ZEK_DIALOG_SUITE, kDialogVersion);
  if (const std::string failure = hosted.ShutDown(); !failure.empty())
    state.SkipWithError(failure.c_str());
}
BENCHMARK(BM_ItemGroupFromItemList)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
