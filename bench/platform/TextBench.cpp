// The font model's text: drawing and measuring cost per glyph, at a body size and a large one.
#include <string>

#include <benchmark/benchmark.h>
#include <mac/QDOffscreen.h>
#include <mac/QuickDraw.h>
#include <sim/sim.h>

namespace {

// A 32-bit GWorld made current in a fresh world, with a line of mixed glyphs to draw.
class TextBenchWorld {
 public:
  explicit TextBenchWorld(short size) {
    sim::WorldConfig config;
    config.keepTombstones = false;
    sim::Reset(config);
    GetGWorld(&savedPort_, &savedDevice_);
    const Rect bounds{0, 0, 64, 2048};
    NewGWorld(&world_, 32, &bounds, nullptr, nullptr, 0);
    SetGWorld(world_, nullptr);
    TextFont(3);
    TextSize(size);
    for (int i = 0; i < 20; ++i)
      text_ += "Hamburgefonstiv ";
  }
  ~TextBenchWorld() {
    SetGWorld(savedPort_, savedDevice_);
    DisposeGWorld(world_);
  }

  const std::string& Text() const { return text_; }
  short Length() const { return static_cast<short>(text_.size()); }

 private:
  CGrafPtr savedPort_ = nullptr;
  GDHandle savedDevice_ = nullptr;
  GWorldPtr world_ = nullptr;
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
