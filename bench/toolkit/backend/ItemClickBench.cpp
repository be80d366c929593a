// One click (the kind-5 event of a push button) on a button in a group of a toolkit dialog, heard
// by the button's, the group's and the dialog's notify procedures, beside the same event on the
// same toolkit items without any dialog handles. The goal: under twice the bare dispatch.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "BenchDialog.h"
#include "bench/support/ToolkitWorld.h"
#include "handles/ItemRefTarget.h"
#include "handles/Verify.h"
#include "toolkit/controls/ryx_PushButton.h"
#include "toolkit/core/ryx_Event.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_Pane.h"
#include "toolkit/core/ryx_Window.h"

namespace {

constexpr Rect kGroupBounds{10, 10, 200, 300};
constexpr Rect kButtonBounds{10, 10, 30, 90};

int64_t dialogCalls = 0;
const ZEKItemSuite10* items = nullptr;
const ZEKDialogSuite9* dialogs = nullptr;

void PassOnFromItem(ZEKItemRef item, ZEKNotifierRef notifier) {
  items->DefaultNotify(item, notifier);
}
void CountAtDialog(ZEKDialogRef, ZEKNotifierRef) {
  ++dialogCalls;
}

void Click(RYX::Item& button) {
  RYX::Event event(RYX::Kind::Action, &button);
  button.Dispatch(event);
}

void BM_ClickThroughItemGroupAndDialogProcs(benchmark::State& state) {
  bench_support::BenchDialog bench;
  const ZEKDialogRef dialog = bench.NewDialog();
  if (!bench.Ready(state, dialog)) return;
  items = &bench.items();
  dialogs = &bench.dialogs();
  const ZEKItemRef group = bench.AddGroup(dialog, 10);
  const ZEKItemRef button = bench.AddButtons(dialog, 1, 11, group);
  RYX::Item* toolkitButton =
      button != nullptr ? ZEKSpace::VerifyItemRef(button)->GetToolkitItem() : nullptr;
  if (toolkitButton == nullptr) {
    state.SkipWithError("no toolkit button");
    return;
  }
  items->SetNotifyProc(button, &PassOnFromItem);
  items->SetNotifyProc(group, &PassOnFromItem);
  dialogs->SetNotifyProc(dialog, &CountAtDialog);
  dialogCalls = 0;
  for (auto _ : state)
    Click(*toolkitButton);
  state.counters["dialog_calls_per_click"] = benchmark::Counter(
      static_cast<double>(dialogCalls) / static_cast<double>(state.iterations()));
  dialogs->Destroy(dialog);
  bench.Finish(state);
}
BENCHMARK(BM_ClickThroughItemGroupAndDialogProcs);

void BM_ClickBareToolkitItems(benchmark::State& state) {
  const bench_support::ToolkitWorld world;
  RYX::Window window(RYX::Keys::StyleDocumentWindow(), false, true);
  auto* pane = new RYX::Pane(window.GetContentPane(), kGroupBounds);
  auto* button = new RYX::PushButton(pane, kButtonBounds, U"OK");
  for (auto _ : state)
    Click(*button);
}
BENCHMARK(BM_ClickBareToolkitItems);

}  // namespace
