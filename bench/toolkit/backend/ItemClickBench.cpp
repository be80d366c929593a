// One click (the kind-5 event of a push button) on a button in a group of a toolkit dialog: it
// passes the button's handler, and the group's and the dialog's notify procedures hear it; beside
// the same event on the same toolkit items with a plain handler at each of the three levels that
// passes it on. The goal: under twice the bare dispatch.
#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "BenchDialog.h"
#include "bench/support/ToolkitWorld.h"
#include "handles/ItemRefTarget.h"
#include "handles/Verify.h"
#include "toolkit/controls/ryx_PushButton.h"
#include "toolkit/core/ryx_Event.h"
#include "toolkit/core/ryx_EventDispatcher.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_Pane.h"
#include "toolkit/core/ryx_Window.h"

namespace {

constexpr Rect kGroupBounds{10, 10, 200, 300};
constexpr Rect kButtonBounds{10, 10, 30, 90};

int64_t heard = 0;

void CountAtGroup(ZEKItemRef, ZEKNotifierRef) {
  ++heard;
}
void CountAtDialog(ZEKDialogRef, ZEKNotifierRef) {
  ++heard;
}

class PassOn final : public RYX::EventHandler {
 public:
  std::unique_ptr<RYX::EventHandler> Clone() const override { return std::make_unique<PassOn>(); }
  void Execute(RYX::Event& event) override {
    ++heard;
    event.SetHandled(true);
  }
};

// Each benchmark starts the count afresh, and dispatch again: an earlier benchmark's context
// termination turned it off.
void Start() {
  heard = 0;
  RYX::EventDispatcher::EnableDispatchForTesting();
}

void Click(RYX::Item& button) {
  RYX::Event event(RYX::Kind::Action, &button);
  button.Dispatch(event);
}

void CountHeard(benchmark::State& state) {
  state.counters["heard_per_click"] =
      benchmark::Counter(static_cast<double>(heard) / static_cast<double>(state.iterations()));
}

void BM_ClickThroughItemGroupAndDialogProcs(benchmark::State& state) {
  Start();
  bench_support::BenchDialog bench;
  const ZEKDialogRef dialog = bench.NewDialog();
  if (!bench.Ready(state, dialog)) return;
  const ZEKItemRef group = bench.AddGroup(dialog, 10);
  const ZEKItemRef button = bench.AddButtons(dialog, 1, 11, group);
  RYX::Item* toolkitButton =
      button != nullptr ? ZEKSpace::VerifyItemRef(button)->GetToolkitItem() : nullptr;
  if (toolkitButton == nullptr) {
    state.SkipWithError("no toolkit button");
    return;
  }
  bench.items().SetNotifyProc(group, &CountAtGroup);
  bench.dialogs().SetNotifyProc(dialog, &CountAtDialog);
  for (auto _ : state)
    Click(*toolkitButton);
  CountHeard(state);
  bench.dialogs().Destroy(dialog);
  bench.Finish(state);
}
BENCHMARK(BM_ClickThroughItemGroupAndDialogProcs);

void BM_ClickBareToolkitItems(benchmark::State& state) {
  Start();
  const bench_support::ToolkitWorld world;
  RYX::Window window(RYX::Keys::StyleDocumentWindow(), false, true);
  auto* pane = new RYX::Pane(window.GetContentPane(), kGroupBounds);
  auto* button = new RYX::PushButton(pane, kButtonBounds, U"OK");
  for (RYX::EventDispatcher* level :
       {static_cast<RYX::EventDispatcher*>(button), static_cast<RYX::EventDispatcher*>(pane),
        static_cast<RYX::EventDispatcher*>(&window)})
    level->AddHandler(RYX::Kind::Action, PassOn());
  for (auto _ : state)
    Click(*button);
  CountHeard(state);
}
BENCHMARK(BM_ClickBareToolkitItems);

}  // namespace
