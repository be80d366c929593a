// A change of the default length units re-showing 100 visible dialogs of 100 known text statics
// each in the new units, against the same walk over statics of another kind, which only looks.
#include <cstdint>

#include <benchmark/benchmark.h>

#include <sim/sim.h>

#include "bench/support/StartedDialogManager.h"
#include "carbon/items/ZEKTextStatic.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItemFactory.h"
#include "tests/support/TestModelDialog.h"

namespace {

constexpr int32_t kDialogs = 100;
constexpr int32_t kItemsPerDialog = 100;
constexpr int32_t kLengthKind = 101;
constexpr int32_t kOtherKind = 102;
constexpr int32_t kPointUnits = 1;
constexpr int32_t kMillimetreUnits = 3;

ZEKItem* MakeStatic(const ZEKItemFactory::Arguments& a) {
  return new ZEKTextStatic(&a.dialog, a.id, a.bounds, a.init, a.userData, a.options);
}

// The dialog manager started with the dialogs, their statics in units of the kind.
void RunReshow(benchmark::State& state, int32_t itemKind) {
  bench_support::StartedDialogManager started(state);
  if (!started.Started()) return;
  const KXPluginRef zek = started.Plugin();
  TestModelDialog::Install();
  ZEKItemFactory::Model().Register(ZEKItemType::kTextStatic, &MakeStatic);
  for (int32_t d = 0; d < kDialogs; ++d) {
    ZEKDialog* dialog = TestModelDialog::New(zek, "Bench", 2);
    for (int32_t i = 0; i < kItemsPerDialog; ++i) {
      ZEKItem* item =
          dialog->CreateItem(i + 1, ZEKItemType::kTextStatic, {0, 0, 20, 100}, {}, 0, 0);
      item->SetUnits(itemKind);
      item->SetFloatValue(static_cast<float>(i) * 0.75f);
    }
  }
  ZEKContext& context = *ZEKContext::Get();
  bool millimetres = false;
  for (auto _ : state) {
    millimetres = !millimetres;
    context.SetDefaultUnits(kLengthKind, millimetres ? kMillimetreUnits : kPointUnits);
  }
  state.SetItemsProcessed(state.iterations() * kDialogs * kItemsPerDialog);
  ZEKDialogList::Global().DeleteAll();
  ZEKDialog::SetFactory(nullptr);
}

void BM_SetDefaultUnitsReshowsKnownStatics(benchmark::State& state) {
  RunReshow(state, kLengthKind);
}
BENCHMARK(BM_SetDefaultUnitsReshowsKnownStatics)->Unit(benchmark::kMillisecond);

// The baseline: the same dialogs and items, none of them of the kind.
void BM_SetDefaultUnitsWalksOtherKinds(benchmark::State& state) {
  RunReshow(state, kOtherKind);
}
BENCHMARK(BM_SetDefaultUnitsWalksOtherKinds)->Unit(benchmark::kMillisecond);

}  // namespace
