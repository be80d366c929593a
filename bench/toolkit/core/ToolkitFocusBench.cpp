// A window's focus chain at scale, with the cost fitted against the item count: rebuilding the
// chain of 10 to 10^4 items, creating items each focused as it comes (every creation makes the
// chain stale, so each focus rebuilds it), and, among items of which 90 % refuse the focus and a
// radio group of 100 members, moving the group with Splice and Tab moving the focus.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/toolkit/core/ToolkitBenchWindow.h"
#include "toolkit/core/ryx_FocusChain.h"
#include "toolkit/core/ryx_FocusRoles.h"

namespace {

constexpr int kRadioMembers = 100;
constexpr int kFocusableEvery = 10;

void BM_FocusChainRebuild(benchmark::State& state) {
  ToolkitBenchWindow bench;
  for (int64_t i = 0; i < state.range(0); ++i)
    AddFakeItem(bench.content());
  for (auto _ : state) {
    bench.window().InvalidateFocusChain();
    benchmark::DoNotOptimize(bench.window().GetFocusChain(true).Size());
  }
  CountItems(state);
}
BENCHMARK(BM_FocusChainRebuild)->Arg(10)->Arg(1000)->Arg(10000)->Complexity();

// The items go under a group of their own, destroyed untimed after each iteration.
void BM_CreateItemsFocusingEach(benchmark::State& state) {
  ToolkitBenchWindow bench;
  for (auto _ : state) {
    FakeItem* group = AddFakeItem(bench.content());
    for (int64_t i = 0; i < state.range(0); ++i)
      benchmark::DoNotOptimize(bench.window().SetFocusItem(AddFakeItem(*group)));
    state.PauseTiming();
    group->Destroy();
    state.ResumeTiming();
  }
  CountItems(state);
}
BENCHMARK(BM_CreateItemsFocusingEach)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

class IsRadioMember final : public RYX::FocusChain::ItemPredicate {
 public:
  bool Test(const RYX::Item* item) const override { return RYX::RadioGroupOf(item) != nullptr; }
};

// n items of which every tenth takes the focus, with the radio group's members in a row in the
// middle and its middle member selected.
struct MixedItems {
  MixedItems(RYX::Item& parent, int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
      if (i == count / 2) {
        for (int member = 0; member < kRadioMembers; ++member)
          members.push_back(new FakeRadio(&parent, {}, group));
        group.selected = members[kRadioMembers / 2];
      }
      plain.push_back(AddFakeItem(parent, i % kFocusableEvery == 0));
    }
  }

  FakeRadioGroup group;
  std::vector<FakeItem*> plain;
  std::vector<FakeRadio*> members;
};

// The group moves to the front of the chain and back behind the plain item before it.
void BM_SpliceRadioGroup(benchmark::State& state) {
  ToolkitBenchWindow bench;
  const MixedItems items(bench.content(), state.range(0));
  RYX::FocusChain& chain = bench.window().GetFocusChain(true);
  FakeItem* const anchor = items.plain[items.plain.size() / 2 - 1];
  const IsRadioMember predicate;
  for (auto _ : state) {
    chain.Splice(items.plain.front(), chain, predicate);
    chain.Splice(anchor, chain, predicate);
  }
  CountItems(state);
}
BENCHMARK(BM_SpliceRadioGroup)->Arg(1000)->Arg(10000)->Complexity();

// One Tab a step: over the items that refuse the focus, into the group at its selected member
// and out of it again.
void BM_TabThroughMixedItems(benchmark::State& state) {
  ToolkitBenchWindow bench;
  const MixedItems items(bench.content(), state.range(0));
  bool refused = false;
  for (auto _ : state)
    refused = bench.window().MoveFocus(true) != 0 || refused;
  if (refused) state.SkipWithError("a Tab found no item to focus");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TabThroughMixedItems)->Arg(1000)->Arg(10000)->Complexity();

}  // namespace
