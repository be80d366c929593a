// One scripted click on a toolkit push button, from the mouse down to the kind-5 event the window
// sees, with the button in a pane embedded 1 or 10 levels below the content pane.
#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>
#include <sim/sim.h>

#include "bench/support/ToolkitWorld.h"
#include "toolkit/controls/ryx_PushButton.h"
#include "toolkit/core/ryx_Event.h"
#include "toolkit/core/ryx_EventDispatcher.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_MacItem.h"
#include "toolkit/core/ryx_Pane.h"
#include "toolkit/core/ryx_Window.h"

namespace {

// Each level's pane lies this far inside its parent.
constexpr int16_t kInset = 4;
constexpr Rect kOuterPane{10, 10, 290, 490};

class CountHits final : public RYX::Listener {
 public:
  explicit CountHits(int64_t& hits) : hits_(hits) {}
  std::unique_ptr<RYX::Listener> Clone() const override {
    return std::make_unique<CountHits>(*this);
  }
  void Execute(RYX::Event&) override { ++hits_; }

 private:
  int64_t& hits_;
};

void BM_ClickButtonInNestedPanes(benchmark::State& state) {
  const bench_support::ToolkitWorld world;
  RYX::Window window(RYX::Keys::StyleDocumentWindow(), false, true);
  RYX::Item* parent = window.GetContentPane();
  Rect bounds = kOuterPane;
  for (int64_t level = 0; level < state.range(0); ++level) {
    parent = new RYX::Pane(parent, bounds);
    bounds = {kInset, kInset, static_cast<int16_t>(bounds.bottom - bounds.top - kInset),
              static_cast<int16_t>(bounds.right - bounds.left - kInset)};
  }
  const auto* button = new RYX::PushButton(parent, {10, 10, 30, 90}, U"OK");
  int64_t hits = 0;
  window.AddListener(RYX::Kind::Action, CountHits(hits));
  window.SetVisible(true);
  sim::PumpUntilIdle();
  const ControlRef control = button->GetPeer()->GetControl();
  for (auto _ : state) {
    sim::Click(control);
    sim::PumpUntilIdle();
  }
  if (hits != state.iterations()) state.SkipWithError("a click raised no kind 5 or more than one");
}
BENCHMARK(BM_ClickButtonInNestedPanes)
    ->ArgName("levels")
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
