// A document dialog sized to a grid of titled push buttons, 100 across. The pixel stores hold
// bytes only for what is drawn: built hidden, next to nothing; built shown, as a dialog is once
// made, every button is drawn as it comes. Shown, drawn by the event loop and read out, the time
// is the drawing and the snapshot.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include <sim/sim.h>

#include "bench/support/StartedDialogManager.h"
#include "carbon/windows/RegionHolder.h"
#include "frame/KXErrException.h"
#include "frame/NoCopy.h"
#include "frame/ZEKString.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItem.h"

namespace {

constexpr int16_t kColumns = 100;
constexpr int16_t kButtonWidth = 60;
constexpr int16_t kButtonHeight = 22;
constexpr int32_t kDocumentStyle = 1;

enum class Built { kHidden, kShown };

// The dialog manager started in a world that forgets disposed objects at once.
class GridHost : public Tessel::NoCopy {
 public:
  explicit GridHost(benchmark::State& state) : started_(state, bench_support::WithoutTombstones()) {
    if (started_.Started()) started_.host().ZEKStarted(started_.Plugin());
  }
  ~GridHost() {
    ZEKDialogList::Global().DeleteAll();
    DisposeRegionPool();
  }

  // The grid dialog of count buttons; null (the benchmark skipped) when it is refused.
  ZEKDialog* Build(benchmark::State& state, int32_t count, Built built = Built::kHidden) {
    if (!started_.Started()) return nullptr;
    ZEKDialog* dialog = nullptr;
    try {
      dialog = ZEKDialog::Create(started_.Plugin(), "Bench", 0, kDocumentStyle, {}, 0, 0);
    } catch (const Tessel::KXErrException& e) {
      state.SkipWithError(("no dialog: " + std::to_string(e.Code())).c_str());
      return nullptr;
    }
    // A dialog shows itself once made.
    if (built == Built::kHidden) dialog->Show(false);
    const auto rows = static_cast<int16_t>((count + kColumns - 1) / kColumns);
    dialog->Size(kColumns * kButtonWidth, static_cast<int16_t>(rows * kButtonHeight));
    for (int32_t i = 0; i < count; ++i) {
      const auto top = static_cast<int16_t>(i / kColumns * kButtonHeight);
      const auto left = static_cast<int16_t>(i % kColumns * kButtonWidth);
      ZEKItem* item = dialog->CreateItem(i + 1, ZEKItemType::kTextPushButton,
                                         {top, left, static_cast<int16_t>(top + kButtonHeight),
                                          static_cast<int16_t>(left + kButtonWidth)},
                                         {}, 0, 0);
      item->SetText(ZEKString(("Button " + std::to_string(i + 1)).c_str()));
    }
    return dialog;
  }

 private:
  bench_support::StartedDialogManager started_;
};

void GridPixelBytes(benchmark::State& state, Built built) {
  GridHost host(state);
  const uint64_t before = sim::HeldPixelBytes().now;
  uint64_t held = 0;
  for (auto _ : state) {
    ZEKDialog* dialog = host.Build(state, static_cast<int32_t>(state.range(0)), built);
    if (dialog == nullptr) break;
    held = sim::HeldPixelBytes().now - before;
    dialog->Destroy();
  }
  state.counters["pixel_bytes_held"] = static_cast<double>(held);
}

void BM_HiddenGridPixelBytes(benchmark::State& state) {
  GridPixelBytes(state, Built::kHidden);
}
BENCHMARK(BM_HiddenGridPixelBytes)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_ShownGridPixelBytes(benchmark::State& state) {
  GridPixelBytes(state, Built::kShown);
}
BENCHMARK(BM_ShownGridPixelBytes)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_GridShowDrawRead(benchmark::State& state) {
  GridHost host(state);
  for (auto _ : state) {
    state.PauseTiming();
    ZEKDialog* dialog = host.Build(state, static_cast<int32_t>(state.range(0)));
    state.ResumeTiming();
    if (dialog == nullptr) break;
    dialog->Show(true);
    sim::PumpUntilIdle();
    const sim::Image image = sim::SnapshotWindow(dialog->GetWindowRef());
    benchmark::DoNotOptimize(image.argb.data());
    state.PauseTiming();
    dialog->Destroy();
    sim::PumpUntilIdle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GridShowDrawRead)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
