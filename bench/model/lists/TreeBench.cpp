// Trees of 10^3, 10^4 and 10^5 rows in four shapes (flat root, one branch, 100 branches, a chain
// of 1000 levels), each operation next to the same one on a flat list of as many rows in the same
// run: compare BM_Tree* (rows, shape) with BM_Flat* (rows). Texts of 16 characters; the tree shows
// 30 rows of 20 with a scroll bar.
#include <algorithm>
#include <cstdint>
#include <functional>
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

void TreeSizes(benchmark::internal::Benchmark* bench) {
  bench->ArgsProduct({{1000, 10000, 100000},
                      {tree_shapes::kFlatRoot, tree_shapes::kOneBranch, tree_shapes::kWideDeep,
                       tree_shapes::kChain}});
  bench->ArgNames({"rows", "shape"});
}
void FlatSizes(benchmark::internal::Benchmark* bench) {
  bench->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("rows");
}
void Counted(benchmark::State& state, int64_t perIteration) {
  state.SetItemsProcessed(state.iterations() * perIteration);
}

// Building by appending, as v1-v3 clients must (no deferral), and deferred.
void BM_TreeBuild(benchmark::State& state) {
  TreeWorld world;
  const bool deferred = state.range(2) != 0;
  for (auto _ : state) {
    if (deferred) world.root().BeginDeferredLayout();
    world.BuildTree(state.range(1), state.range(0));
    if (deferred) world.root().EndDeferredLayout();
    state.PauseTiming();
    world.root().RemoveAllEntries();
    state.ResumeTiming();
  }
  Counted(state, state.range(0));
}
BENCHMARK(BM_TreeBuild)
    ->ArgsProduct({{1000, 10000, 100000},
                   {tree_shapes::kFlatRoot, tree_shapes::kOneBranch, tree_shapes::kWideDeep,
                    tree_shapes::kChain},
                   {0, 1}})
    ->ArgNames({"rows", "shape", "deferred"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
void BM_FlatBuild(benchmark::State& state) {
  TreeWorld world;
  for (auto _ : state) {
    world.FillFlat(state.range(0));
    state.PauseTiming();
    world.flat().RemoveAllEntries();
    state.ResumeTiming();
  }
  Counted(state, state.range(0));
}
BENCHMARK(BM_FlatBuild)->Apply(FlatSizes)->Unit(benchmark::kMillisecond)->Iterations(2);

// Emptying (as a reload does) and destroying the whole tree.
void BM_TreeRemoveAll(benchmark::State& state) {
  TreeWorld world;
  for (auto _ : state) {
    state.PauseTiming();
    world.BuildTree(state.range(1), state.range(0));
    state.ResumeTiming();
    world.root().RemoveAllEntries();
  }
  Counted(state, state.range(0));
}
BENCHMARK(BM_TreeRemoveAll)->Apply(TreeSizes)->Unit(benchmark::kMillisecond)->Iterations(2);
void BM_FlatRemoveAll(benchmark::State& state) {
  TreeWorld world;
  for (auto _ : state) {
    state.PauseTiming();
    world.FillFlat(state.range(0));
    state.ResumeTiming();
    world.flat().RemoveAllEntries();
  }
  Counted(state, state.range(0));
}
BENCHMARK(BM_FlatRemoveAll)->Apply(FlatSizes)->Unit(benchmark::kMillisecond)->Iterations(2);
void BM_TreeDestroy(benchmark::State& state) {
  TreeWorld world;
  for (auto _ : state) {
    state.PauseTiming();
    world.MakeTree();
    world.BuildTree(state.range(1), state.range(0));
    state.ResumeTiming();
    world.DestroyTree();
  }
  Counted(state, state.range(0));
}
BENCHMARK(BM_TreeDestroy)->Apply(TreeSizes)->Unit(benchmark::kMillisecond)->Iterations(2);
void BM_FlatDestroy(benchmark::State& state) {
  TreeWorld world;
  for (auto _ : state) {
    state.PauseTiming();
    world.MakeFlat();
    world.FillFlat(state.range(0));
    state.ResumeTiming();
    world.DestroyFlat();
  }
  Counted(state, state.range(0));
}
BENCHMARK(BM_FlatDestroy)->Apply(FlatSizes)->Unit(benchmark::kMillisecond)->Iterations(2);

// The index of the last row, as each drawn row, invalidation and offset asks it.
void BM_TreeGetIndex(benchmark::State& state) {
  TreeWorld world;
  world.BuildTree(state.range(1), state.range(0));
  const ZEKListEntry& entry = *world.LastEntry();
  for (auto _ : state)
    benchmark::DoNotOptimize(entry.GetIndex());
}
BENCHMARK(BM_TreeGetIndex)->Apply(TreeSizes);
void BM_FlatGetIndex(benchmark::State& state) {
  TreeWorld world;
  world.FillFlat(state.range(0));
  const ZEKEntry& entry = *world.flat().GetEntryAtIndex(world.flat().CountEntries() - 1);
  for (auto _ : state)
    benchmark::DoNotOptimize(entry.GetIndex());
}
BENCHMARK(BM_FlatGetIndex)->Apply(FlatSizes);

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
    ->ArgsProduct({{1000, 10000, 100000},
                   {tree_shapes::kFlatRoot, tree_shapes::kOneBranch, tree_shapes::kWideDeep,
                    tree_shapes::kChain},
                   {kTop, kMiddle, kBottom}})
    ->ArgNames({"rows", "shape", "place"})
    ->Unit(benchmark::kMicrosecond);
void BM_FlatLayoutShownRows(benchmark::State& state) {
  TreeWorld world;
  world.FillFlat(state.range(0));
  ZEKList& flat = world.flat();
  const int32_t count = flat.CountEntries();
  const int32_t place = state.range(1) == kTop      ? 0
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
    ->ArgsProduct({{1000, 10000, 100000}, {kTop, kMiddle, kBottom}})
    ->ArgNames({"rows", "place"})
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

// Keys on the selected row: Down 1000 times from the top, then End, then Home.
void PressKeys(ZEKVirtualBase& start, const std::function<ZEKVirtualBase*()>& active,
               const std::function<bool(ZEKVirtualBase&, EntryTracker&)>& key) {
  EntryTracker tracker;
  ZEKVirtualBase* at = &start;
  for (int i = 0; i < 1000; ++i) {
    key(*at, tracker.Key(kKeyDown));
    at = active();
  }
  key(*at, tracker.Key(kKeyLast));
  key(*active(), tracker.Key(kKeyFirst));
}
void BM_TreeKeys(benchmark::State& state) {
  TreeWorld world;
  world.BuildTree(state.range(1), state.range(0));
  ZEKHierarchyList& root = world.root();
  ZEKListEntry& first = *root.GetEntryAtIndex(0);
  const auto active = [&root]() -> ZEKVirtualBase* { return root.GetDeepActiveEntry(); };
  for (auto _ : state) {
    state.PauseTiming();
    first.Select(true);
    first.Activate(true);
    state.ResumeTiming();
    PressKeys(first, active, [](ZEKVirtualBase& entry, EntryTracker& tracker) {
      return static_cast<ZEKListEntry&>(entry).TrackKeyboard(&tracker);
    });
  }
  Counted(state, 1002);
}
BENCHMARK(BM_TreeKeys)->Apply(TreeSizes)->Unit(benchmark::kMillisecond);
void BM_FlatKeys(benchmark::State& state) {
  TreeWorld world;
  world.FillFlat(state.range(0));
  ZEKList& flat = world.flat();
  ZEKEntry& first = *flat.GetEntryAtIndex(0);
  const auto active = [&flat]() -> ZEKVirtualBase* { return flat.GetActiveEntry(); };
  for (auto _ : state) {
    state.PauseTiming();
    first.Select(true);
    first.Activate(true);
    state.ResumeTiming();
    PressKeys(first, active, [](ZEKVirtualBase& entry, EntryTracker& tracker) {
      return static_cast<ZEKEntry&>(entry).TrackKeyboard(&tracker);
    });
  }
  Counted(state, 1002);
}
BENCHMARK(BM_FlatKeys)->Apply(FlatSizes)->Unit(benchmark::kMillisecond);

// A click on the first leaf, then a Shift-click on the last: every leaf between, across the
// levels (collapsed or not), becomes selected.
void BM_TreeShiftRange(benchmark::State& state) {
  TreeWorld world;
  world.BuildTree(state.range(1), state.range(0));
  ZEKHierarchyList& root = world.root();
  root.SetMultiSelectRecursive(true);
  ZEKListEntry& first = *root.GetLeafEntryAtIndex(0);
  ZEKListEntry& last = *root.GetLeafEntryAtIndex(root.CountLeafEntries() - 1);
  EntryTracker tracker;
  for (auto _ : state) {
    state.PauseTiming();
    root.DeselectAllAndClearActive();
    first.DefaultTrack(&tracker.On(&first).Click(0));
    tracker.On(&last).Click(TrackerModifier::kShift);
    state.ResumeTiming();
    last.DefaultTrack(&tracker);
  }
  if (root.CountSelectedEntriesDeep() != root.CountLeafEntries())
    state.SkipWithError("the range missed leaves");
  Counted(state, root.CountLeafEntries());
}
BENCHMARK(BM_TreeShiftRange)->Apply(TreeSizes)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_FlatShiftRange(benchmark::State& state) {
  TreeWorld world;
  world.FillFlat(state.range(0));
  ZEKList& flat = world.flat();
  flat.SetMultiSelect(true);
  ZEKEntry& first = *flat.GetEntryAtIndex(0);
  ZEKEntry& last = *flat.GetEntryAtIndex(flat.CountEntries() - 1);
  EntryTracker tracker;
  for (auto _ : state) {
    state.PauseTiming();
    flat.DeselectAllExcept(nullptr);
    first.DefaultTrack(&tracker.Click(0));
    tracker.Click(TrackerModifier::kShift);
    state.ResumeTiming();
    last.DefaultTrack(&tracker);
  }
  Counted(state, flat.CountEntries());
}
BENCHMARK(BM_FlatShiftRange)->Apply(FlatSizes)->Unit(benchmark::kMillisecond)->Iterations(3);

// One type-ahead search that finds only the last row ("entry 00000000NN" shares its prefix
// with every row; the full text of the last one is unique), 8-bit or UTF-16 texts, after one
// search has seen every text.
void BM_TreeTypeAhead(benchmark::State& state) {
  TreeWorld world;
  const bool wide = state.range(2) != 0;
  world.BuildTree(state.range(1), state.range(0), wide);
  const std::string last = tree_shapes::TextOf(state.range(0) - 1);
  const auto length = static_cast<int32_t>(last.size());
  world.root().FindEntryByPrefix("x", 1);
  for (auto _ : state)
    benchmark::DoNotOptimize(world.root().FindEntryByPrefix(last.c_str(), length));
  Counted(state, state.range(0));
}
BENCHMARK(BM_TreeTypeAhead)
    ->ArgsProduct({{1000, 10000, 100000},
                   {tree_shapes::kFlatRoot, tree_shapes::kOneBranch, tree_shapes::kWideDeep,
                    tree_shapes::kChain},
                   {0, 1}})
    ->ArgNames({"rows", "shape", "utf16"})
    ->Unit(benchmark::kMicrosecond);
void BM_FlatTypeAhead(benchmark::State& state) {
  TreeWorld world;
  const bool wide = state.range(1) != 0;
  world.FillFlat(state.range(0), wide);
  const std::string last = tree_shapes::TextOf(state.range(0) - 1);
  const auto length = static_cast<int32_t>(last.size());
  world.flat().FindEntryByPrefix("x", 1);
  for (auto _ : state)
    benchmark::DoNotOptimize(world.flat().FindEntryByPrefix(last.c_str(), length));
  Counted(state, state.range(0));
}
BENCHMARK(BM_FlatTypeAhead)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->ArgNames({"rows", "utf16"})
    ->Unit(benchmark::kMicrosecond);

// A plug-in's loops over every row by index (pre-order through the open branches), over every
// leaf, and over every id.
enum Loop : int64_t { kByIndex, kByLeaf, kByID };
void BM_TreeLoop(benchmark::State& state) {
  TreeWorld world;
  world.BuildTree(state.range(1), state.range(0));
  ZEKHierarchyList& root = world.root();
  const int32_t rows = root.CountExpandedEntries();
  const int32_t leaves = root.CountLeafEntries();
  for (auto _ : state) {
    switch (state.range(2)) {
      case kByIndex:
        for (int32_t n = 0; n < rows; ++n)
          benchmark::DoNotOptimize(root.GetExpandedEntryAtIndex(n));
        break;
      case kByLeaf:
        for (int32_t n = 0; n < leaves; ++n)
          benchmark::DoNotOptimize(root.GetLeafEntryAtIndex(n));
        break;
      default:
        for (int32_t id = 1; id <= rows; ++id)
          benchmark::DoNotOptimize(root.FindEntryByID(id));
        break;
    }
  }
  Counted(state, rows);
}
BENCHMARK(BM_TreeLoop)
    ->ArgsProduct({{1000, 10000, 100000},
                   {tree_shapes::kFlatRoot, tree_shapes::kOneBranch, tree_shapes::kWideDeep,
                    tree_shapes::kChain},
                   {kByIndex, kByLeaf, kByID}})
    ->ArgNames({"rows", "shape", "loop"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
void BM_FlatLoop(benchmark::State& state) {
  TreeWorld world;
  world.FillFlat(state.range(0));
  ZEKList& flat = world.flat();
  const int32_t rows = flat.CountEntries();
  for (auto _ : state) {
    if (state.range(1) == kByID) {
      for (int32_t id = 1; id <= rows; ++id)
        benchmark::DoNotOptimize(flat.FindEntryByID(id));
    } else {
      for (int32_t n = 0; n < rows; ++n)
        benchmark::DoNotOptimize(flat.GetEntryAtIndex(n));
    }
  }
  Counted(state, rows);
}
BENCHMARK(BM_FlatLoop)
    ->ArgsProduct({{1000, 10000, 100000}, {kByIndex, kByID}})
    ->ArgNames({"rows", "loop"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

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
