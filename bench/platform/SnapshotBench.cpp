// Reading a 32-bit port's pixels out as ARGB against a memcpy of the same bytes into a fresh
// buffer, as the snapshot makes one: drawn tiles are a byte swap per pixel, untouched ones a fill,
// so both should reach at least 0.8 of memcpy.
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>
#include <mac/QuickDraw.h>
#include <sim/sim.h>

#include "bench/support/CanvasWorld.h"

namespace {

constexpr short kWidth = 1024;
constexpr short kHeight = 768;
constexpr int64_t kBytes = int64_t{kWidth} * kHeight * 4;
constexpr Rect kBounds{0, 0, kHeight, kWidth};

void BM_MemcpyOfSnapshotBytes(benchmark::State& state) {
  const std::vector<uint32_t> pixels(kBytes / 4, 0xFF808080u);
  for (auto _ : state) {
    std::vector<uint32_t> copy(pixels.size());
    std::memcpy(copy.data(), pixels.data(), kBytes);
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_MemcpyOfSnapshotBytes);

// A drawn port is grey all over, so every tile holds bytes; a fresh one has none.
enum class Port { kFresh, kDrawn };

void Snapshot(benchmark::State& state, Port kind) {
  const bench_support::CanvasWorld canvas(kBounds);
  CGrafPtr port = nullptr;
  GDHandle device = nullptr;
  GetGWorld(&port, &device);
  if (kind == Port::kDrawn) {
    Pattern gray;
    FillRect(&kBounds, GetQDGlobalsGray(&gray));
  }
  if (sim::SnapshotPort(port).argb.size() != kBytes / 4) {
    state.SkipWithError("the snapshot has other pixels");
    return;
  }
  for (auto _ : state) {
    const sim::Image image = sim::SnapshotPort(port);
    benchmark::DoNotOptimize(image.argb.data());
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}

void BM_SnapshotOfDrawnPort(benchmark::State& state) {
  Snapshot(state, Port::kDrawn);
}
BENCHMARK(BM_SnapshotOfDrawnPort);

void BM_SnapshotOfFreshPort(benchmark::State& state) {
  Snapshot(state, Port::kFresh);
}
BENCHMARK(BM_SnapshotOfFreshPort);

}  // namespace
