// A hidden dialog filled with 10^3 to 10^5 titled push buttons (or check boxes) in a grid through
// the dialog and item suites, then destroyed, as a plug-in builds one: ten times the items should
// take about ten times the time. The bytes held per item are reported too.
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKItemSuite.h>

#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "bench/support/HiddenDialogInit.h"
#include "bench/support/HostedClient.h"
#include "bench/support/WithoutTombstones.h"

namespace {

// Times a dialog's whole life: creation, sizing, filling with titled items and destruction all
// fall inside the timed loop. Both benchmarks run the same BuildAndDestroy and differ only in the
// item type they pass. Cell computes where each item goes, and Titles prepares the strings before
// timing starts. Memory is sampled before the dialog is created and again once it is full, so the
// difference covers the dialog as well as its items.
constexpr int32_t kItemVersion = 10;
constexpr int32_t kDialogVersion = 9;
constexpr int16_t kColumns = 100;
constexpr int16_t kCellWidth = 60;
constexpr int16_t kCellHeight = 24;

constexpr const char* kPushButton = "ZEK Text Push Button Type";
constexpr const char* kCheckBox = "ZEK Text Check Box Type";

// Fills rows of 100 from the left, leaving a gap of 4 after each cell. Index 250 is column 50 of
// row 2: left 3000, top 48, right 3056, bottom 68. The coordinates are 16-bit; the largest index
// used, 99,999, ends at bottom 23,996 and still fits.
ZEKRect Cell(int32_t index) {
  const auto left = static_cast<int16_t>((index % kColumns) * kCellWidth);
  const auto top = static_cast<int16_t>((index / kColumns) * kCellHeight);
  return {top, left, static_cast<int16_t>(top + kCellHeight - 4),
          static_cast<int16_t>(left + kCellWidth - 4)};
}

std::vector<std::string> Titles(int32_t count) {
  std::vector<std::string> titles;
  titles.reserve(static_cast<std::size_t>(count));
  for (int32_t i = 0; i < count; ++i)
    titles.push_back("Item " + std::to_string(i + 1));
  return titles;
}

void BuildAndDestroy(benchmark::State& state, const char* type) {
  bench_support::HostedClient hosted({}, bench_support::WithoutTombstones());
  const auto* items = hosted.Acquire<ZEKItemSuite10>(ZEK_ITEM_SUITE, kItemVersion);
  const auto* dialogs = hosted.Acquire<ZEKDialogSuite9>(ZEK_DIALOG_SUITE, kDialogVersion);
  if (items == nullptr || dialogs == nullptr) {
    state.SkipWithError("suites unavailable");
    return;
  }
  // Set before any dialog is created, because Create is given the init callback that goes with it.
  bench_support::HidingDialogSuite() = dialogs;
  const auto count = static_cast<int32_t>(state.range(0));
  // Built ahead of the loop so that making the strings adds neither time nor bytes to the result.
  const std::vector<std::string> titles = Titles(count);
  int64_t heldBytes = 0;
  for (auto _ : state) {
    const int64_t before = bench_support::LiveBytes();
    ZEKDialogRef dialog =
        dialogs->Create(hosted.Client(), "Bench", 0, 1, &bench_support::HideInInit, 0, 0);
    // Large enough to hold the grid, as a real dialog of these items would be.
    dialogs->Size(dialog, kColumns * kCellWidth, Cell(count - 1).bottom + 4);
    for (int32_t i = 0; i < count; ++i) {
      const ZEKRect bounds = Cell(i);
      // Explicit ids from 1 up avoid id 0, which asks for the next free id at a cost linear in the
      // items.
      ZEKItemRef item = items->Create(dialog, i + 1, type, &bounds, nullptr, 0, 0);
      items->SetText(item, titles[static_cast<std::size_t>(i)].c_str());
    }
    // Taken before Destroy, while everything is still held; each iteration overwrites the last.
    heldBytes = bench_support::LiveBytes() - before;
    dialogs->Destroy(dialog);
  }
  state.counters["bytes_per_item"] = static_cast<double>(heldBytes) / count;
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
  hosted.Release(ZEK_ITEM_SUITE, kItemVersion);
  hosted.Release(ZEK_DIALOG_SUITE, kDialogVersion);
  if (const std::string failure = hosted.ShutDown(); !failure.empty())
    state.SkipWithError(failure.c_str());
}

void BM_PushButtonCreation(benchmark::State& state) {
  BuildAndDestroy(state, kPushButton);
}
void BM_CheckBoxCreation(benchmark::State& state) {
  BuildAndDestroy(state, kCheckBox);
}
// The multiplier has to be set before Range, which uses it to pick the sizes 1,000, 10,000 and
// 100,000.
BENCHMARK(BM_PushButtonCreation)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckBoxCreation)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
