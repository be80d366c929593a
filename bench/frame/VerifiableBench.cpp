// Handle verification with many live objects: hits, and misses of addresses never handed out.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "frame/Verifiable.h"

namespace {

// Times Verifiable::IsValid while 100 to 100,000 handles stay alive, first on their own addresses,
// then on addresses inside a separate buffer.
class Handle : public Tessel::Verifiable {};

void BM_VerifyLiveHandle(benchmark::State& state) {
  std::vector<std::unique_ptr<Handle>> live(static_cast<size_t>(state.range(0)));
  for (auto& handle : live)
    handle = std::make_unique<Handle>();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Tessel::Verifiable::IsValid(live[i].get()));
    // 7919 is prime and divides no power of ten, so every handle is visited before one repeats:
    // with 100, indices 0, 19, 38.
    i = (i + 7919) % live.size();
  }
}
BENCHMARK(BM_VerifyLiveHandle)->RangeMultiplier(10)->Range(100, 100000);

void BM_VerifyForeignPointer(benchmark::State& state) {
  std::vector<std::unique_ptr<Handle>> live(static_cast<size_t>(state.range(0)));
  for (auto& handle : live)
    handle = std::make_unique<Handle>();
  std::vector<char> foreign(4096);
  size_t i = 0;
  for (auto _ : state) {
    const auto* candidate = reinterpret_cast<const Tessel::Verifiable*>(&foreign[i]);
    benchmark::DoNotOptimize(Tessel::Verifiable::IsValid(candidate));
    // Cycles through 4096 / 8 = 512 addresses; the buffer stays allocated, so none can be a live
    // handle's.
    i = (i + 8) % foreign.size();
  }
}
BENCHMARK(BM_VerifyForeignPointer)->RangeMultiplier(10)->Range(100, 100000);

}  // namespace
