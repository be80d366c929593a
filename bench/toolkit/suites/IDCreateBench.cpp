// The identifier suite's Create for 10^5 texts never interned before (argument 1) and for the
// same text 10^5 times (argument 0); Dispose gives each back outside the timing. Compare the two
// per item: a new text is interned once, an equal one only found.
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "toolkit/suites/kxryx_IDSuite.h"

namespace {

constexpr int64_t kCount = 100000;

// New texts each round, so none was interned before it.
std::vector<std::string> Texts(bool distinct) {
  static int64_t round = 0;
  std::vector<std::string> texts;
  texts.reserve(kCount);
  for (int64_t i = 0; i < kCount; ++i) {
    texts.push_back(distinct ? "Bench_" + std::to_string(round) + "_" + std::to_string(i)
                             : "Style_ModalWindow");
  }
  ++round;
  return texts;
}

void BM_IDCreate(benchmark::State& state) {
  const bool distinct = state.range(0) != 0;
  std::vector<const RYXIdentifier*> made(kCount);
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<std::string> texts = Texts(distinct);
    state.ResumeTiming();
    for (int64_t i = 0; i < kCount; ++i) {
      if (RYXIDSuite_Create(texts[i].c_str(), &made[i]) != 0) state.SkipWithError("Create failed");
    }
    state.PauseTiming();
    for (const RYXIdentifier* identifier : made)
      RYXIDSuite_Dispose(identifier);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_IDCreate)->ArgName("distinct")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
