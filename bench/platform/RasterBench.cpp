// Fill, erase and copy throughput of 1000 x 1000 32-bit pixels against a plain memset of the same
// bytes. Fills of whole tiles and copies of untouched ones only mark the tiles, so they leave
// memset far behind; a copy of drawn pixels goes row by row within tiles and should reach at least
// a quarter of memset.
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>
#include <mac/QDOffscreen.h>
#include <mac/QuickDraw.h>
#include <sim/sim.h>

namespace {

constexpr short kSide = 1000;
constexpr int64_t kBytes = int64_t{kSide} * kSide * 4;
constexpr Rect kSquare{0, 0, kSide, kSide};

GWorldPtr NewSquare() {
  GWorldPtr world = nullptr;
  NewGWorld(&world, 32, &kSquare, nullptr, nullptr, 0);
  return world;
}

// A fresh world with one current 1000 x 1000 GWorld.
class Canvas {
 public:
  Canvas() {
    sim::WorldConfig config;
    config.keepTombstones = false;
    sim::Reset(config);
    world_ = NewSquare();
    SetGWorld(world_, nullptr);
  }
  ~Canvas() { DisposeGWorld(world_); }

  GWorldPtr World() const { return world_; }

 private:
  GWorldPtr world_ = nullptr;
};

void BM_Memset(benchmark::State& state) {
  std::vector<unsigned char> bytes(kBytes);
  for (auto _ : state) {
    std::memset(bytes.data(), static_cast<int>(state.iterations() & 0xFF), bytes.size());
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_Memset);

void BM_PaintRect(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state)
    PaintRect(&kSquare);
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_PaintRect);

void BM_EraseRect(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state)
    EraseRect(&kSquare);
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_EraseRect);

// A fresh source is untouched; a drawn one is grey all over, so every row is copied byte by byte.
enum class Source { kFresh, kDrawn };

void CopySquare(benchmark::State& state, Source kind) {
  Canvas canvas;
  GWorldPtr source = NewSquare();
  if (kind == Source::kDrawn) {
    SetGWorld(source, nullptr);
    Pattern gray;
    FillRect(&kSquare, GetQDGlobalsGray(&gray));
    SetGWorld(canvas.World(), nullptr);
  }
  const BitMap* from = GetPortBitMapForCopyBits(source);
  const BitMap* to = GetPortBitMapForCopyBits(canvas.World());
  for (auto _ : state)
    CopyBits(from, to, &kSquare, &kSquare, srcCopy, nullptr);
  state.SetBytesProcessed(state.iterations() * kBytes);
  DisposeGWorld(source);
}

void BM_CopyBits(benchmark::State& state) {
  CopySquare(state, Source::kFresh);
}
BENCHMARK(BM_CopyBits);

void BM_CopyBitsOfDrawnPixels(benchmark::State& state) {
  CopySquare(state, Source::kDrawn);
}
BENCHMARK(BM_CopyBitsOfDrawnPixels);

}  // namespace
