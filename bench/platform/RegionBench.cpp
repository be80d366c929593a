// Region algebra through the platform calls: invalidating rectangles one by one into an update
// region (disjoint in a grid, or overlapping), and combining regions of many rectangles.
#include <benchmark/benchmark.h>

#include <mac/QuickDraw.h>
#include <sim/sim.h>

namespace {

constexpr int kColumns = 40;

// Rectangle i of n: cells of a grid with gaps, or overlapping squares scattered over 800 x 600.
Rect GridRect(int i, short shift) {
  const short top = static_cast<short>(i / kColumns * 12 + shift);
  const short left = static_cast<short>(i % kColumns * 12 + shift);
  return {top, left, static_cast<short>(top + 10), static_cast<short>(left + 10)};
}

Rect ScatteredRect(int i, short) {
  const short top = static_cast<short>(i * 37 % 600);
  const short left = static_cast<short>(i * 53 % 800);
  return {top, left, static_cast<short>(top + 60), static_cast<short>(left + 80)};
}

using RectOf = Rect (*)(int, short);

void FreshWorld() {
  sim::WorldConfig config;
  config.keepTombstones = false;
  sim::Reset(config);
}

// Adds n rectangles one by one, as invalidation does.
void Accumulate(RgnHandle into, RgnHandle piece, int n, RectOf rectOf, short shift) {
  for (int i = 0; i < n; ++i) {
    const Rect r = rectOf(i, shift);
    RectRgn(piece, &r);
    UnionRgn(into, piece, into);
  }
}

void Invalidate(benchmark::State& state, RectOf rectOf) {
  FreshWorld();
  const int n = static_cast<int>(state.range(0));
  RgnHandle update = NewRgn();
  RgnHandle piece = NewRgn();
  for (auto _ : state) {
    SetEmptyRgn(update);
    Accumulate(update, piece, n, rectOf, 0);
    benchmark::DoNotOptimize(*update);
  }
  state.SetItemsProcessed(state.iterations() * n);
  DisposeRgn(update);
  DisposeRgn(piece);
}

void BM_InvalidateGrid(benchmark::State& state) {
  Invalidate(state, GridRect);
}
BENCHMARK(BM_InvalidateGrid)->Arg(250)->Arg(1000)->Arg(4000);

void BM_InvalidateOverlapping(benchmark::State& state) {
  Invalidate(state, ScatteredRect);
}
BENCHMARK(BM_InvalidateOverlapping)->Arg(250)->Arg(1000)->Arg(4000);

// Two grids of n rectangles, the second shifted so every cell of one meets four of the other.
void Combine(benchmark::State& state, void (*operation)(RgnHandle, RgnHandle, RgnHandle)) {
  FreshWorld();
  const int n = static_cast<int>(state.range(0));
  RgnHandle a = NewRgn();
  RgnHandle b = NewRgn();
  RgnHandle piece = NewRgn();
  Accumulate(a, piece, n, GridRect, 0);
  Accumulate(b, piece, n, GridRect, 6);
  for (auto _ : state) {
    operation(a, b, piece);
    benchmark::DoNotOptimize(*piece);
  }
  state.SetItemsProcessed(state.iterations() * n);
  for (RgnHandle rgn : {a, b, piece})
    DisposeRgn(rgn);
}

void BM_SectRgn(benchmark::State& state) {
  Combine(state, SectRgn);
}
BENCHMARK(BM_SectRgn)->Arg(100)->Arg(1000);

void BM_DiffRgn(benchmark::State& state) {
  Combine(state, DiffRgn);
}
BENCHMARK(BM_DiffRgn)->Arg(100)->Arg(1000);

}  // namespace
