// Writing every pixel of an offscreen image: each SetPixel locks and unlocks the image unless an
// outer lock holds it already, which makes the inner locks a count.
#include <memory>

#include <benchmark/benchmark.h>
#include <sim/sim.h>

#include "carbon/drawing/MacImage.h"

namespace {

// 1000 x 1000: one million pixels a pass.
constexpr int16_t kSide = 1000;

std::unique_ptr<ZEKImage> MakeImage() {
  sim::WorldConfig config;
  config.keepTombstones = false;
  sim::Reset(config);
  return std::unique_ptr<ZEKImage>(ZEKImage::CreateDeepDefault(kSide, kSide));
}

void PaintAll(ZEKImage& image) {
  for (int16_t v = 0; v < kSide; ++v) {
    for (int16_t h = 0; h < kSide; ++h) {
      const ZEKRGBColor color{static_cast<uint16_t>(h * 65), static_cast<uint16_t>(v * 65), 0};
      benchmark::DoNotOptimize(image.SetPixel({v, h}, color));
    }
  }
}

void BM_SetPixelEachLocking(benchmark::State& state) {
  const std::unique_ptr<ZEKImage> image = MakeImage();
  for (auto _ : state)
    PaintAll(*image);
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_SetPixelEachLocking)->Unit(benchmark::kMillisecond);

void BM_SetPixelUnderAnOuterLock(benchmark::State& state) {
  const std::unique_ptr<ZEKImage> image = MakeImage();
  for (auto _ : state) {
    benchmark::DoNotOptimize(image->LockPixels());
    PaintAll(*image);
    image->UnlockPixels();
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_SetPixelUnderAnOuterLock)->Unit(benchmark::kMillisecond);

}  // namespace
