// A plug-in's dialog of numeric edits, built and committed through the suites as a client does it:
// per edit its value set and its text read back, then each edit focused and committed. Run at
// 1, 10 and 100 edits, the per-edit cost of the three sizes compares in one run (linear when
// they agree).
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKItemSuite.h>

#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/HostedClient.h"

namespace {

constexpr int32_t kDocumentStyle = 1;
constexpr int32_t kNumericStyle = 2;
constexpr int32_t kMillimetres = 3;
constexpr int32_t kItemVersion = 10;
constexpr int32_t kDialogVersion = 9;

// The dialog manager and one client holding item suite v10 and dialog suite v9.
class NumericEdits {
 public:
  NumericEdits()
      : items_(hosted_.Acquire<ZEKItemSuite10>(ZEK_ITEM_SUITE, kItemVersion)),
        dialogs_(hosted_.Acquire<ZEKDialogSuite9>(ZEK_DIALOG_SUITE, kDialogVersion)) {}

  bool Ready(benchmark::State& state) {
    if (items_ != nullptr && dialogs_ != nullptr) return true;
    state.SkipWithError("suites unavailable");
    return false;
  }
  void Finish(benchmark::State& state) {
    if (items_ != nullptr) hosted_.Release(ZEK_ITEM_SUITE, kItemVersion);
    if (dialogs_ != nullptr) hosted_.Release(ZEK_DIALOG_SUITE, kDialogVersion);
    if (const std::string failure = hosted_.ShutDown(); !failure.empty())
      state.SkipWithError(failure.c_str());
  }

  // One document dialog of count numeric edits in millimetres, built, committed and destroyed;
  // false when an edit was not made.
  bool BuildAndCommit(int64_t count) {
    const ZEKDialogRef dialog =
        dialogs_->Create(hosted_.Client(), "Edits", 0, kDocumentStyle, nullptr, 0, 0);
    if (dialog == nullptr) return false;
    std::vector<ZEKItemRef> edits;
    char text[64];
    for (int64_t i = 0; i < count; ++i) {
      const auto top = static_cast<int16_t>(4 + (i % 20) * 22);
      const ZEKRect bounds{top, 10, static_cast<int16_t>(top + 20), 90};
      const ZEKItemRef edit =
          dialogs_->CreateItem(dialog, 0, "ZEK Text Edit Type", &bounds, nullptr, 0, 0);
      if (edit == nullptr) break;
      items_->SetItemStyle(edit, kNumericStyle);
      items_->SetUnits(edit, kMillimetres);
      items_->SetFloatMax(edit, 1000.0f);
      items_->SetFloatValue(edit, static_cast<float>(i));
      items_->GetText(edit, text, sizeof text);
      benchmark::DoNotOptimize(text);
      edits.push_back(edit);
    }
    for (ZEKItemRef edit : edits) {
      items_->Activate(edit, 1);
      items_->Activate(edit, 0);
    }
    dialogs_->Destroy(dialog);
    return static_cast<int64_t>(edits.size()) == count;
  }

 private:
  bench_support::HostedClient hosted_;
  const ZEKItemSuite10* items_;
  const ZEKDialogSuite9* dialogs_;
};

void BM_NumericEditDialog(benchmark::State& state) {
  NumericEdits edits;
  if (!edits.Ready(state)) return edits.Finish(state);
  for (auto _ : state) {
    if (!edits.BuildAndCommit(state.range(0))) {
      state.SkipWithError("an edit was not made");
      break;
    }
  }
  state.counters["per_edit"] =
      benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetComplexityN(state.range(0));
  edits.Finish(state);
}
BENCHMARK(BM_NumericEditDialog)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
