// Toolkit dispatch along chains of 1, 5 and 20 dispatchers with 0, 10 and 1000 entries each, with
// the allocations a dispatch makes (none); and interning 10^5 new texts against inserting them
// into a plain hash set.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "toolkit/core/ryx_Event.h"
#include "toolkit/core/ryx_EventDispatcher.h"
#include "toolkit/core/ryx_ID.h"

namespace {

class ChainLink final : public RYX::EventDispatcher {
 public:
  RYX::EventDispatcher* next = nullptr;
  RYX::EventDispatcher* GetNextDispatcher() const override { return next; }
};

// Passes every event on, so the walk goes the whole chain.
class PassOn final : public RYX::EventHandler {
 public:
  std::unique_ptr<RYX::EventHandler> Clone() const override { return std::make_unique<PassOn>(); }
  void Execute(RYX::Event& event) override { event.SetHandled(true); }
};

class Watch final : public RYX::Listener {
 public:
  std::unique_ptr<RYX::Listener> Clone() const override { return std::make_unique<Watch>(); }
  void Execute(RYX::Event&) override {}
};

// Each link holds one handler and one listener of the dispatched kind; the other entries are of
// another kind, half handlers and half listeners.
void BM_Dispatch(benchmark::State& state) {
  const auto depth = static_cast<std::size_t>(state.range(0));
  const auto entries = static_cast<int>(state.range(1));
  std::vector<ChainLink> chain(depth);
  for (std::size_t i = 0; i + 1 < depth; ++i)
    chain[i].next = &chain[i + 1];
  for (ChainLink& link : chain) {
    for (int i = 0; i < entries; ++i) {
      const bool matching = i < 2;
      const RYX::EventKind kind = matching ? RYX::Kind::Action : RYX::Kind::KeyTyped;
      if (i % 2 == 0) {
        link.AddHandler(kind, PassOn());
      } else {
        link.AddListener(kind, Watch());
      }
    }
  }
  const uint64_t before = bench_support::AllocationCount();
  for (auto _ : state) {
    RYX::Event event(RYX::Kind::Action, nullptr);
    benchmark::DoNotOptimize(chain.front().Dispatch(event));
  }
  state.counters["allocations_per_dispatch"] =
      benchmark::Counter(static_cast<double>(bench_support::AllocationCount() - before) /
                         static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Dispatch)->ArgsProduct({{1, 5, 20}, {0, 10, 1000}});

constexpr int kTexts = 100000;

// Texts no earlier iteration made: the interning set never shrinks.
std::vector<std::string> NewTexts() {
  static int batch = 0;
  ++batch;
  std::vector<std::string> texts;
  texts.reserve(kTexts);
  for (int i = 0; i < kTexts; ++i)
    texts.push_back("Bench_" + std::to_string(batch) + "_Key" + std::to_string(i));
  return texts;
}

void BM_InternNewTexts(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<std::string> texts = NewTexts();
    state.ResumeTiming();
    for (const std::string& text : texts)
      benchmark::DoNotOptimize(RYX::ID(text.c_str()));
  }
  state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_InternNewTexts)->Unit(benchmark::kMillisecond);

void BM_HashSetInsert(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<std::string> texts = NewTexts();
    auto set = std::make_unique<std::unordered_set<std::string>>();
    state.ResumeTiming();
    for (const std::string& text : texts)
      benchmark::DoNotOptimize(set->insert(text));
    state.PauseTiming();
    set.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_HashSetInsert)->Unit(benchmark::kMillisecond);

}  // namespace
