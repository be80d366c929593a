// The double-byte helpers on texts up to 64 KB: one pass each, so time grows linearly.
#include <string>

#include <benchmark/benchmark.h>
#include <sim/sim.h>

#include "frame/ScriptUtilities.h"

namespace {

constexpr int16_t kJapanese = 1;

// Single bytes and double-byte characters in turn, ending in a lone lead byte.
std::string MixedText(std::size_t length) {
  std::string text;
  while (text.size() + 3 < length)
    text += "A\x82\xA0";
  text.resize(length - 1, 'b');
  text += '\x82';
  return text;
}

void DoubleByteWorld() {
  sim::WorldConfig config;
  config.systemScript = kJapanese;
  sim::Reset(config);
}

void BM_LowercaseCStringDBCS(benchmark::State& state) {
  DoubleByteWorld();
  const std::string source = MixedText(static_cast<std::size_t>(state.range(0)));
  std::string text = source;
  for (auto _ : state) {
    LowercaseCStringDBCS(text.data());
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}

// The character is not there, so the whole text is walked.
void BM_FindCharDBCS(benchmark::State& state) {
  DoubleByteWorld();
  const std::string text = MixedText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(FindCharDBCS(text.c_str(), 'z', kJapanese));
  state.SetBytesProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}

void BM_TrimTrailingLeadByte(benchmark::State& state) {
  DoubleByteWorld();
  const std::string source = MixedText(static_cast<std::size_t>(state.range(0)));
  std::string text;
  for (auto _ : state) {
    state.PauseTiming();
    text = source;
    state.ResumeTiming();
    benchmark::DoNotOptimize(TrimTrailingLeadByte(text.data(), kJapanese));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}

// The byte kind at the last offset of the text, well past what a 16-bit offset reaches.
void BM_GetCharByteKindAtTheEnd(benchmark::State& state) {
  DoubleByteWorld();
  const std::string text = MixedText(static_cast<std::size_t>(state.range(0)));
  const auto last = static_cast<int32_t>(text.size() - 1);
  for (auto _ : state)
    benchmark::DoNotOptimize(GetCharByteKind(text.c_str(), last, kJapanese));
  state.SetBytesProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}

constexpr int64_t kSmallest = 4 << 10;
constexpr int64_t kLargest = 64 << 10;

BENCHMARK(BM_LowercaseCStringDBCS)->RangeMultiplier(2)->Range(kSmallest, kLargest)->Complexity();
BENCHMARK(BM_FindCharDBCS)->RangeMultiplier(2)->Range(kSmallest, kLargest)->Complexity();
BENCHMARK(BM_TrimTrailingLeadByte)->RangeMultiplier(2)->Range(kSmallest, kLargest)->Complexity();
BENCHMARK(BM_GetCharByteKindAtTheEnd)->RangeMultiplier(2)->Range(kSmallest, kLargest)->Complexity();

}  // namespace
