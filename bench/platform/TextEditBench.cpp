// TextEdit per key: a typed byte and a backspace, each laying the whole text out again, then an
// explicit TECalText, at 255 bytes, 4 KB and 32 KB of text in lines of about 60 bytes. Time per
// key should grow linearly with the text (32 KB about 128 times 255 B), never quadratically.
#include <string>

#include <benchmark/benchmark.h>
#include <mac/QuickDraw.h>
#include <mac/TextEdit.h>

#include "bench/support/CanvasWorld.h"

namespace {

// A fresh world without tombstones, a current GWorld and a record holding the text, its caret in
// the middle.
class TextEditBenchWorld {
 public:
  explicit TextEditBenchWorld(long length) : canvas_(kBounds) {
    TextFont(3);
    TextSize(12);
    std::string text;
    while (static_cast<long>(text.size()) < length)
      text += text.size() % 60 < 54 ? "lorem " : "ipsum\r";
    text.resize(static_cast<std::size_t>(length));
    te_ = TENew(&kBounds, &kBounds);
    TESetText(text.data(), length, te_);
    TESetSelect(length / 2, length / 2, te_);
    TEActivate(te_);
  }
  ~TextEditBenchWorld() { TEDispose(te_); }

  TEHandle Record() const { return te_; }

 private:
  static constexpr Rect kBounds{0, 0, 200, 400};
  bench_support::CanvasWorld canvas_;
  TEHandle te_ = nullptr;
};

void BM_TEKeyAndCalTextPerKey(benchmark::State& state) {
  TextEditBenchWorld world(state.range(0));
  TEHandle te = world.Record();
  for (auto _ : state) {
    TEKey('x', te);
    TEKey(8, te);
    TECalText(te);
  }
  state.SetItemsProcessed(state.iterations() * 2);
  state.counters["lines"] = (*te)->nLines;
}
BENCHMARK(BM_TEKeyAndCalTextPerKey)->Arg(255)->Arg(4096)->Arg(32767);

}  // namespace
