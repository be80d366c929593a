// Trees of 10^3, 10^4 and 10^5 rows in four shapes (flat root, one branch, 100 branches, a chain
// of 1000 levels), each operation next to the same one on a flat list of as many rows in the same
// run: compare BM_Tree* (rows, shape) with BM_Flat* (rows). Texts of 16 characters; the tree shows
// 30 rows of 20 with a scroll bar.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/HostedClient.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKList.h"
#include "model/lists/ZEKListEntry.h"
#include "tests/model/lists/EntryTracker.h"
#include "tests/model/lists/TreeShapes.h"
#include "tests/support/TestListItem.h"
#include "tests/support/TestModelDialog.h"
#include "tests/support/TestModelItem.h"

namespace {

constexpr ZEKRect kBounds{0, 0, 600, 200};
constexpr ZEKRect kScrollBarBounds{0, 200, 600, 216};
constexpr int32_t kShownRows = 30;
constexpr uint16_t kKeyFirst = 4;
constexpr uint16_t kKeyLast = 5;
constexpr uint16_t kKeyDown = 31;

using tree_shapes::Builder;

// The dialog manager and a client in a host world, one test dialog with a tree item, its scroll
// bar and a flat list item.
class TreeWorld {
 public:
  TreeWorld() {
    TestModelDialog::Install();
    dialog_ = TestModelDialog::New(client_.Client(), "Trees", 2);
    dialog_->Show(true);
    MakeTree();
    MakeFlat();
  }
  ~TreeWorld() {
    root_.reset();
    flat_.reset();
    scrollBar_.reset();
    treeItem_.reset();
    ZEKDialogList::Global().DeleteAll();
    ZEKDialog::SetFactory(nullptr);
    TestModelDialog::Take();
    client_.ShutDown();
  }
  TreeWorld(const TreeWorld&) = delete;
  TreeWorld& operator=(const TreeWorld&) = delete;

  ZEKHierarchyList& root() { return *root_; }
  ZEKList& flat() { return flat_->List(); }
  kxhost::Host& host() { return client_.host(); }

  void MakeTree() {
    root_.reset();
    scrollBar_.reset();
    treeItem_ = std::make_unique<TestModelItem>(dialog_, 1, TestModelItem::kUserType, kBounds);
    treeItem_->SetWindowRef(reinterpret_cast<OpaqueWindowPtr*>(&windowStandIn_));
    scrollBar_ =
        std::make_unique<TestModelItem>(dialog_, 2, TestModelItem::kUserType, kScrollBarBounds);
    root_ = std::make_unique<ZEKHierarchyList>(treeItem_.get(), nullptr);
    root_->SetEntryWidth(0);
    root_->SetTypeAheadDelay(ZEKHierarchyList::kNoTypeAheadReset);
    root_->AttachScrollBar(scrollBar_.get());
    root_->LayoutInRect(kBounds);
  }
  void DestroyTree() { root_.reset(); }
  void MakeFlat() {
    flat_ = std::make_unique<TestListItem>(dialog_, kBounds);
    flat_->SetWindowRef(reinterpret_cast<OpaqueWindowPtr*>(&windowStandIn_));
    flat().SetBoundsRect(kBounds);
    flat().SetTypeAheadDelay(ZEKList::kNoTypeAheadReset);
  }
  void DestroyFlat() { flat_.reset(); }

  void BuildTree(int64_t shape, int64_t rows, bool wide = false) {
    Builder(wide).Build(root(), shape, rows);
  }
  void FillFlat(int64_t rows, bool wide = false) {
    for (int64_t i = 0; i < rows; ++i) {
      ZEKEntry* entry = flat().InsertEntry(-1);
      entry->SetText(tree_shapes::StringOf(tree_shapes::TextOf(i), wide));
      entry->SetID(static_cast<int32_t>(i + 1));
    }
  }
  // The last entry of the tree in pre-order: the deepest, latest row.
  ZEKListEntry* LastEntry() {
    return root().GetExpandedEntryAtIndex(root().CountExpandedEntries() - 1);
  }

 private:
  bench_support::HostedClient client_;
  TestModelDialog* dialog_ = nullptr;
  std::unique_ptr<TestModelItem> treeItem_;
  std::unique_ptr<TestModelItem> scrollBar_;
  std::unique_ptr<ZEKHierarchyList> root_;
  std::unique_ptr<TestListItem> flat_;
  int windowStandIn_ = 0;
};

// The tree in each shape; the flat list, as the flat shape of the same row counts. A third
// argument, when the benchmark takes one, follows.
constexpr std::initializer_list<int64_t> kRows = {1000, 10000, 100000};
constexpr std::initializer_list<int64_t> kShapes = {tree_shapes::kFlatRoot, tree_shapes::kOneBranch,
                                                    tree_shapes::kWideDeep, tree_shapes::kChain};
void TreeSizes(benchmark::internal::Benchmark* bench) {
  bench->ArgsProduct({kRows, kShapes})->ArgNames({"rows", "shape"});
}
void FlatSizes(benchmark::internal::Benchmark* bench) {
  bench->ArgsProduct({kRows, {tree_shapes::kFlatRoot}})->ArgNames({"rows", "shape"});
}
template <int64_t... kThird>
void TreeSizesAnd(benchmark::internal::Benchmark* bench) {
  bench->ArgsProduct({kRows, kShapes, {kThird...}})->ArgNames({"rows", "shape", "variant"});
}
template <int64_t... kThird>
void FlatSizesAnd(benchmark::internal::Benchmark* bench) {
  bench->ArgsProduct({kRows, {tree_shapes::kFlatRoot}, {kThird...}})
      ->ArgNames({"rows", "shape", "variant"});
}

// What the benchmarks below do to the tree, or to the flat list, of the world.
struct TreeSide {
  using Entry = ZEKListEntry;
  static void Fill(TreeWorld& world, const benchmark::State& state, bool wide = false) {
    world.BuildTree(state.range(1), state.range(0), wide);
  }
  static void Empty(TreeWorld& world) { world.root().RemoveAllEntries(); }
  static void Remake(TreeWorld& world) { world.MakeTree(); }
  static void Destroy(TreeWorld& world) { world.DestroyTree(); }
  static int32_t Rows(TreeWorld& world) { return world.root().CountExpandedEntries(); }
  static Entry* AtIndex(TreeWorld& world, int32_t n) {
    return world.root().GetExpandedEntryAtIndex(n);
  }
  static Entry* ByID(TreeWorld& world, int32_t id) { return world.root().FindEntryByID(id); }
  static Entry* Active(TreeWorld& world) { return world.root().GetDeepActiveEntry(); }
  static Entry* Search(TreeWorld& world, const std::string& text) {
    return world.root().FindEntryByPrefix(text.c_str(), static_cast<int32_t>(text.size()));
  }
  static void MultiSelect(TreeWorld& world) { world.root().SetMultiSelectRecursive(true); }
  static void DeselectAll(TreeWorld& world) { world.root().DeselectAllAndClearActive(); }
  static int32_t Selected(TreeWorld& world) { return world.root().CountSelectedEntriesDeep(); }
  // The range's ends: the first and the last leaf.
  static Entry& RangeStart(TreeWorld& world) { return *world.root().GetLeafEntryAtIndex(0); }
  static Entry& RangeEnd(TreeWorld& world) {
    return *world.root().GetLeafEntryAtIndex(world.root().CountLeafEntries() - 1);
  }
  static int32_t RangeSize(TreeWorld& world) { return world.root().CountLeafEntries(); }
};
struct FlatSide {
  using Entry = ZEKEntry;
  static void Fill(TreeWorld& world, const benchmark::State& state, bool wide = false) {
    world.FillFlat(state.range(0), wide);
  }
  static void Empty(TreeWorld& world) { world.flat().RemoveAllEntries(); }
  static void Remake(TreeWorld& world) { world.MakeFlat(); }
  static void Destroy(TreeWorld& world) { world.DestroyFlat(); }
  static int32_t Rows(TreeWorld& world) { return world.flat().CountEntries(); }
  static Entry* AtIndex(TreeWorld& world, int32_t n) { return world.flat().GetEntryAtIndex(n); }
  static Entry* ByID(TreeWorld& world, int32_t id) { return world.flat().FindEntryByID(id); }
  static Entry* Active(TreeWorld& world) { return world.flat().GetActiveEntry(); }
  static Entry* Search(TreeWorld& world, const std::string& text) {
    return world.flat().FindEntryByPrefix(text.c_str(), static_cast<int32_t>(text.size()));
  }
  static void MultiSelect(TreeWorld& world) { world.flat().SetMultiSelect(true); }
  static void DeselectAll(TreeWorld& world) { world.flat().DeselectAllExcept(nullptr); }
  static int32_t Selected(TreeWorld& world) { return world.flat().CountSelectedEntries(); }
  static Entry& RangeStart(TreeWorld& world) { return *world.flat().GetEntryAtIndex(0); }
  static Entry& RangeEnd(TreeWorld& world) {
    return *world.flat().GetEntryAtIndex(world.flat().CountEntries() - 1);
  }
  static int32_t RangeSize(TreeWorld& world) { return world.flat().CountEntries(); }
};
void Counted(benchmark::State& state, int64_t perIteration) {
  state.SetItemsProcessed(state.iterations() * perIteration);
}

// Building by appending, as v1-v3 clients must (no deferral); the tree also deferred.
template <typename Side>
void BM_Build(benchmark::State& state) {
  TreeWorld world;
  for (auto _ : state) {
    Side::Fill(world, state);
    state.PauseTiming();
    Side::Empty(world);
    state.ResumeTiming();
  }
  Counted(state, state.range(0));
}
BENCHMARK_TEMPLATE(BM_Build, TreeSide)
    ->Apply(TreeSizes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_TEMPLATE(BM_Build, FlatSide)
    ->Apply(FlatSizes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
void BM_TreeBuildDeferred(benchmark::State& state) {
  TreeWorld world;
  for (auto _ : state) {
    world.root().BeginDeferredLayout();
    TreeSide::Fill(world, state);
    world.root().EndDeferredLayout();
    state.PauseTiming();
    TreeSide::Empty(world);
    state.ResumeTiming();
  }
  Counted(state, state.range(0));
}
BENCHMARK(BM_TreeBuildDeferred)->Apply(TreeSizes)->Unit(benchmark::kMillisecond)->Iterations(2);

// Emptying (as a reload does) and destroying.
template <typename Side>
void BM_RemoveAll(benchmark::State& state) {
  TreeWorld world;
  for (auto _ : state) {
    state.PauseTiming();
    Side::Fill(world, state);
    state.ResumeTiming();
    Side::Empty(world);
  }
  Counted(state, state.range(0));
}
template <typename Side>
void BM_Destroy(benchmark::State& state) {
  TreeWorld world;
  for (auto _ : state) {
    state.PauseTiming();
    Side::Remake(world);
    Side::Fill(world, state);
    state.ResumeTiming();
    Side::Destroy(world);
  }
  Counted(state, state.range(0));
}
BENCHMARK_TEMPLATE(BM_RemoveAll, TreeSide)
    ->Apply(TreeSizes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_TEMPLATE(BM_RemoveAll, FlatSide)
    ->Apply(FlatSizes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_TEMPLATE(BM_Destroy, TreeSide)
    ->Apply(TreeSizes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_TEMPLATE(BM_Destroy, FlatSide)
    ->Apply(FlatSizes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The index of the last row (the deepest, latest one in the tree), as each drawn row,
// invalidation and offset asks it.
template <typename Side>
void BM_GetIndex(benchmark::State& state) {
  TreeWorld world;
  Side::Fill(world, state);
  const typename Side::Entry& entry = *Side::AtIndex(world, Side::Rows(world) - 1);
  for (auto _ : state)
    benchmark::DoNotOptimize(entry.GetIndex());
}
BENCHMARK_TEMPLATE(BM_GetIndex, TreeSide)->Apply(TreeSizes);
BENCHMARK_TEMPLATE(BM_GetIndex, FlatSide)->Apply(FlatSizes);

// The layout of 30 rows shown from the top, the middle or the bottom of the tree: each row's
// rectangle in the root and the step to the row below, as the drawing walks them.
enum Place : int64_t { kTop, kMiddle, kBottom };
void BM_TreeLayoutShownRows(benchmark::State& state) {
  TreeWorld world;
  world.BuildTree(state.range(1), state.range(0));
  ZEKHierarchyList& root = world.root();
  const int32_t count = root.CountExpandedEntries();
  const int32_t place = state.range(2) == kTop      ? 0
                        : state.range(2) == kMiddle ? count / 2
                                                    : count - kShownRows;
  ZEKListEntry* first = root.GetExpandedEntryAtIndex(place);
  first->GetList()->SetTopRow(first->GetIndex());
  for (auto _ : state) {
    ZEKListEntry* entry = first;
    for (int32_t row = 0; row < kShownRows; ++row) {
      benchmark::DoNotOptimize(entry->GetRectInRoot());
      entry = ZEKHierarchyList::GetNextVisibleEntry(entry);
    }
  }
  Counted(state, kShownRows);
}
BENCHMARK(BM_TreeLayoutShownRows)
    ->Apply(TreeSizesAnd<kTop, kMiddle, kBottom>)
    ->Unit(benchmark::kMicrosecond);
void BM_FlatLayoutShownRows(benchmark::State& state) {
  TreeWorld world;
  world.FillFlat(state.range(0));
  ZEKList& flat = world.flat();
  const int32_t count = flat.CountEntries();
  const int32_t place = state.range(2) == kTop      ? 0
                        : state.range(1) == kMiddle ? count / 2
                                                    : count - kShownRows;
  flat.ScrollToIndex(place);
  for (auto _ : state) {
    for (int32_t row = place; row < place + kShownRows; ++row)
      benchmark::DoNotOptimize(flat.GetEntryAtIndex(row)->GetBoundsRect());
  }
  Counted(state, kShownRows);
}
BENCHMARK(BM_FlatLayoutShownRows)
    ->Apply(FlatSizesAnd<kTop, kMiddle, kBottom>)
    ->Unit(benchmark::kMicrosecond);

// One step of a thumb drag: the scroll bar moves by a ten-thousandth of its range and the tree
// finds its first visible row for the value, then the bar follows.
void BM_TreeThumbStep(benchmark::State& state) {
  TreeWorld world;
  world.BuildTree(state.range(1), state.range(0));
  ZEKHierarchyList& root = world.root();
  ZEKItem& bar = *root.GetScrollBar();
  const auto range = static_cast<float>(bar.GetIntMax());
  float value = 0;
  for (auto _ : state) {
    value = value + range / 10000 > range ? 0 : value + range / 10000;
    bar.SetFloatValue(value);
    if (root.ScrollToScrollBarValue()) root.SyncScrollBar();
  }
}
BENCHMARK(BM_TreeThumbStep)->Apply(TreeSizes)->Unit(benchmark::kMicrosecond);
void BM_FlatThumbStep(benchmark::State& state) {
  TreeWorld world;
  world.FillFlat(state.range(0));
  ZEKList& flat = world.flat();
  const int32_t count = flat.CountEntries();
  int32_t index = 0;
  for (auto _ : state) {
    index = (index + std::max(1, count / 10000)) % count;
    flat.ScrollToIndex(index);
  }
}
BENCHMARK(BM_FlatThumbStep)->Apply(FlatSizes)->Unit(benchmark::kMicrosecond);

// Keys on the selected first row: Down 1000 times, then End, then Home.
template <typename Side>
void BM_Keys(benchmark::State& state) {
  TreeWorld world;
  Side::Fill(world, state);
  typename Side::Entry& first = *Side::AtIndex(world, 0);
  EntryTracker tracker;
  for (auto _ : state) {
    state.PauseTiming();
    first.Select(true);
    first.Activate(true);
    state.ResumeTiming();
    for (int i = 0; i < 1000; ++i)
      Side::Active(world)->TrackKeyboard(&tracker.Key(kKeyDown));
    Side::Active(world)->TrackKeyboard(&tracker.Key(kKeyLast));
    Side::Active(world)->TrackKeyboard(&tracker.Key(kKeyFirst));
  }
  Counted(state, 1002);
}
BENCHMARK_TEMPLATE(BM_Keys, TreeSide)->Apply(TreeSizes)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Keys, FlatSide)->Apply(FlatSizes)->Unit(benchmark::kMillisecond);

// A click on the first row (the tree's first leaf), then a Shift-click on the last: every row
// (every leaf, across the levels) between becomes selected.
template <typename Side>
void BM_ShiftRange(benchmark::State& state) {
  TreeWorld world;
  Side::Fill(world, state);
  Side::MultiSelect(world);
  typename Side::Entry& first = Side::RangeStart(world);
  typename Side::Entry& last = Side::RangeEnd(world);
  EntryTracker tracker;
  for (auto _ : state) {
    state.PauseTiming();
    Side::DeselectAll(world);
    first.DefaultTrack(&tracker.On(&first).Click(0));
    tracker.On(&last).Click(TrackerModifier::kShift);
    state.ResumeTiming();
    last.DefaultTrack(&tracker);
  }
  if (Side::Selected(world) != Side::RangeSize(world)) state.SkipWithError("the range missed rows");
  Counted(state, Side::RangeSize(world));
}
BENCHMARK_TEMPLATE(BM_ShiftRange, TreeSide)
    ->Apply(TreeSizes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_TEMPLATE(BM_ShiftRange, FlatSide)
    ->Apply(FlatSizes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// One type-ahead search that only the last row's whole text matches (every text shares its
// first characters), with 8-bit (variant 0) or UTF-16 (variant 1) texts, once a search has seen
// every text.
template <typename Side>
void BM_TypeAhead(benchmark::State& state) {
  TreeWorld world;
  Side::Fill(world, state, state.range(2) != 0);
  const std::string last = tree_shapes::TextOf(state.range(0) - 1);
  Side::Search(world, "x");
  for (auto _ : state)
    benchmark::DoNotOptimize(Side::Search(world, last));
  Counted(state, state.range(0));
}
BENCHMARK_TEMPLATE(BM_TypeAhead, TreeSide)
    ->Apply(TreeSizesAnd<0, 1>)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TypeAhead, FlatSide)
    ->Apply(FlatSizesAnd<0, 1>)
    ->Unit(benchmark::kMicrosecond);

// A plug-in's loop over every row by index (the tree's pre-order through open branches;
// variant 0) or by id (variant 1).
template <typename Side>
void BM_Loop(benchmark::State& state) {
  TreeWorld world;
  Side::Fill(world, state);
  const int32_t rows = Side::Rows(world);
  const bool byID = state.range(2) != 0;
  for (auto _ : state) {
    for (int32_t n = 0; n < rows; ++n)
      benchmark::DoNotOptimize(byID ? Side::ByID(world, n + 1) : Side::AtIndex(world, n));
  }
  Counted(state, rows);
}
BENCHMARK_TEMPLATE(BM_Loop, TreeSide)
    ->Apply(TreeSizesAnd<0, 1>)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_TEMPLATE(BM_Loop, FlatSide)
    ->Apply(FlatSizesAnd<0, 1>)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
// The loop over every leaf, which only trees have.
void BM_TreeLeafLoop(benchmark::State& state) {
  TreeWorld world;
  TreeSide::Fill(world, state);
  const int32_t leaves = world.root().CountLeafEntries();
  for (auto _ : state) {
    for (int32_t n = 0; n < leaves; ++n)
      benchmark::DoNotOptimize(world.root().GetLeafEntryAtIndex(n));
  }
  Counted(state, leaves);
}
BENCHMARK(BM_TreeLeafLoop)->Apply(TreeSizes)->Unit(benchmark::kMillisecond)->Iterations(2);

// Collapsing and expanding every branch one by one, and expanding the whole tree at once as an
// Option-click on the root's rows does.
void BM_TreeExpandCollapse(benchmark::State& state) {
  TreeWorld world;
  world.BuildTree(state.range(1), state.range(0));
  ZEKHierarchyList& root = world.root();
  for (auto _ : state) {
    for (const bool expand : {false, true}) {
      for (int32_t n = root.CountExpandedEntries() - 1; n >= 0; --n) {
        ZEKListEntry* entry = root.GetExpandedEntryAtIndex(n);
        if (entry->GetChildList() != nullptr) entry->Expand(expand);
      }
    }
  }
}
BENCHMARK(BM_TreeExpandCollapse)->Apply(TreeSizes)->Unit(benchmark::kMillisecond)->Iterations(2);
void BM_TreeExpandAll(benchmark::State& state) {
  TreeWorld world;
  world.BuildTree(state.range(1), state.range(0));
  ZEKHierarchyList& root = world.root();
  for (auto _ : state) {
    state.PauseTiming();
    for (int32_t i = 0; i < root.CountEntries(); ++i)
      root.GetEntryAtIndex(i)->SetExpandedRecursive(false);
    root.UpdateScrollRange();
    state.ResumeTiming();
    for (int32_t i = 0; i < root.CountEntries(); ++i)
      root.GetEntryAtIndex(i)->SetExpandedRecursive(true);
    root.UpdateScrollRange();
  }
}
BENCHMARK(BM_TreeExpandAll)->Apply(TreeSizes)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
