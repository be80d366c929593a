// The font model's text: drawing and measuring cost per glyph, at a body size and a large one.
#include <string>

#include <benchmark/benchmark.h>
#include <mac/QuickDraw.h>

#include "bench/support/CanvasWorld.h"

namespace {

// A 32-bit GWorld made current in a fresh world, with a line of mixed glyphs to draw.
class TextBenchWorld {
 public:
  explicit TextBenchWorld(short size) : canvas_(Rect{0, 0, 64, 2048}) {
    TextFont(3);
    TextSize(size);
    for (int i = 0; i < 20; ++i)
      text_ += "Hamburgefonstiv ";
  }
  const std::string& Text() const { return text_; }
  short Length() const { return static_cast<short>(text_.size()); }

 private:
  bench_support::CanvasWorld canvas_;
  std::string text_;
};

void BM_DrawTextPerGlyph(benchmark::State& state) {
  TextBenchWorld world(static_cast<short>(state.range(0)));
  for (auto _ : state) {
    MoveTo(0, 40);
    DrawText(world.Text().data(), 0, world.Length());
  }
  state.SetItemsProcessed(state.iterations() * world.Length());
}
BENCHMARK(BM_DrawTextPerGlyph)->Arg(12)->Arg(36);

void BM_TextWidthPerGlyph(benchmark::State& state) {
  TextBenchWorld world(12);
  for (auto _ : state) {
    benchmark::DoNotOptimize(TextWidth(world.Text().data(), 0, world.Length()));
  }
  state.SetItemsProcessed(state.iterations() * world.Length());
}
BENCHMARK(BM_TextWidthPerGlyph);

}  // namespace
