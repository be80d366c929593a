// A hidden document window in a fresh world, whose content pane holds a benchmark's items: items
// without a platform part (the tests' fakes), so what is measured is the toolkit's own work.
#pragma once

#include <benchmark/benchmark.h>

#include "bench/support/ToolkitWorld.h"
#include "tests/support/ToolkitFakeItems.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_Pane.h"
#include "toolkit/core/ryx_Window.h"

class ToolkitBenchWindow {
 public:
  RYX::Window& window() { return window_; }
  RYX::Item& content() { return *window_.GetContentPane(); }

 private:
  bench_support::ToolkitWorld world_;  // outlives the window
  RYX::Window window_{RYX::Keys::StyleDocumentWindow(), true, true};
};

// An item under parent that takes the focus or not; the parent owns it.
inline FakeItem* AddFakeItem(RYX::Item& parent, bool focusable = true) {
  auto* item = new FakeItem(&parent, {});
  item->acceptsFocus = focusable;
  return item;
}

// Items per iteration, with the cost fitted against their count.
inline void CountItems(benchmark::State& state) {
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
