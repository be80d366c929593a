// The identifier suite's Create for 10^5 texts never interned before, and for the same text
// 10^5 times; Dispose gives each back outside the timing. Compare the two per item: a new text
// is interned once, an equal one only found.
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "toolkit/suites/kxryx_IDSuite.h"

namespace {

constexpr int64_t kCount = 100000;

void DisposeAll(std::vector<const RYXIdentifier*>& made) {
  for (const RYXIdentifier* identifier : made)
    RYXIDSuite_Dispose(identifier);
  made.clear();
}

void CreateAll(benchmark::State& state, const std::vector<std::string>& texts,
               std::vector<const RYXIdentifier*>& made) {
  for (const std::string& text : texts) {
    const RYXIdentifier* identifier = nullptr;
    if (RYXIDSuite_Create(text.c_str(), &identifier) != 0) state.SkipWithError("Create failed");
    made.push_back(identifier);
  }
}

void BM_IDCreateDistinctTexts(benchmark::State& state) {
  static int64_t round = 0;  // every round's texts are new to the interning set
  std::vector<const RYXIdentifier*> made;
  made.reserve(kCount);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::string> texts;
    texts.reserve(kCount);
    for (int64_t i = 0; i < kCount; ++i)
      texts.push_back("Bench_" + std::to_string(round) + "_" + std::to_string(i));
    ++round;
    state.ResumeTiming();
    CreateAll(state, texts, made);
    state.PauseTiming();
    DisposeAll(made);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_IDCreateDistinctTexts)->Unit(benchmark::kMillisecond);

void BM_IDCreateEqualTexts(benchmark::State& state) {
  const std::vector<std::string> texts(kCount, "Style_ModalWindow");
  std::vector<const RYXIdentifier*> made;
  made.reserve(kCount);
  for (auto _ : state) {
    CreateAll(state, texts, made);
    state.PauseTiming();
    DisposeAll(made);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_IDCreateEqualTexts)->Unit(benchmark::kMillisecond);

}  // namespace
