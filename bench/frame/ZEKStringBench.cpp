// ZEKString: comparisons across the forms (one host conversion each) and double-byte scans,
// which must stay linear in the text length.
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <kxhost/UnicodeConverters.h>
#include <sim/sim.h>

#include "frame/ZEKString.h"
#include "frame/ZEKStringEnvironment.h"

namespace {

constexpr int16_t kJapanese = 1;

// A fresh world in the Japanese system script with the host's converters attached.
class StringBenchWorld {
 public:
  StringBenchWorld() {
    sim::WorldConfig config;
    config.systemScript = kJapanese;
    config.keepTombstones = false;
    sim::Reset(config);
    ZEKStringEnvironment::Attach(converters_.Table(), &options_);
  }
  ~StringBenchWorld() { ZEKStringEnvironment::Detach(); }

 private:
  kxhost::UnicodeConverters converters_;
  uint32_t options_ = 0;
};

void BM_CrossFormEquals(benchmark::State& state) {
  StringBenchWorld world;
  constexpr int kStrings = 10000;
  std::vector<ZEKString> narrow;
  std::vector<ZEKString> wide;
  for (int i = 0; i < kStrings; ++i) {
    const std::string text = "Item \x82\xA0 " + std::to_string(i);
    narrow.emplace_back(text.c_str(), kJapanese);
    wide.emplace_back(narrow.back());
    std::u16string units(64, u'\0');
    narrow.back().GetUnicode(units.data(), static_cast<int32_t>(units.size()));
    wide.back().SetUnicode(units.c_str());
  }
  for (auto _ : state) {
    int equal = 0;
    for (int i = 0; i < kStrings; ++i)
      equal += ZEKString::Equals(narrow[i], wide[i], true);
    benchmark::DoNotOptimize(equal);
  }
  state.SetItemsProcessed(state.iterations() * kStrings);
}
BENCHMARK(BM_CrossFormEquals);

// Single bytes only, so the scan for a first byte runs to the end.
void BM_HasHighCharactersScan(benchmark::State& state) {
  StringBenchWorld world;
  const auto length = static_cast<std::size_t>(state.range(0));
  const ZEKString text(std::string(length, '\xB1').c_str(), kJapanese);
  for (auto _ : state)
    benchmark::DoNotOptimize(text.HasHighCharacters());
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HasHighCharactersScan)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

// Double-byte characters cut by a buffer one byte short, so the cut check walks the whole copy.
void BM_GetCStringCut(benchmark::State& state) {
  StringBenchWorld world;
  const auto length = static_cast<std::size_t>(state.range(0));
  std::string bytes;
  while (bytes.size() < length)
    bytes += "\x82\xA0";
  const ZEKString text(bytes.c_str(), kJapanese);
  std::vector<char> buffer(length);
  for (auto _ : state) {
    text.GetCString(buffer.data(), static_cast<int32_t>(length));
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GetCStringCut)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

}  // namespace
