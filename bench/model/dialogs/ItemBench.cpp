// Items of large dialogs, at 10^3, 10^4 and 10^5 items with the complexity reported: looking every
// item up by id in lists of four id orders, building a dialog of items that take the next free id,
// and destroying those items. Finding the item under a point walks 5,000 items.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include <kxhost/Host.h>
#include <sim/sim.h>

#include "frame/ZEKPlugin.h"
#include "model/dialogs/ItemOrderRegistry.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItemList.h"
#include "suites/PluginEntry.h"
#include "tests/support/TestModelDialog.h"
#include "tests/support/TestModelItem.h"

namespace {

constexpr int32_t kPointItems = 5000;
constexpr const char* kItemType = "ZEK Bench Item Type";

// The dialog manager started in the replacement host, making test dialogs and test items.
class Session {
 public:
  Session() {
    sim::Reset();
    zek_ = host_.AddPlugin({"ZEK Dialog Manager", "ZEKDialogs.bundle"}, &ZEKPluginMain);
    started_ = host_.Startup(zek_) == 0;
    TestModelDialog::Install();
    TestModelItem::RegisterAs(kItemType);
  }
  ~Session() {
    ZEKDialogList::Global().DeleteAll();
    ZEKDialog::SetFactory(nullptr);
    host_.Shutdown(zek_);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool Started(benchmark::State& state) const {
    if (!started_) state.SkipWithError("start-up failed");
    return started_;
  }
  ZEKDialog& NewDialog() { return *TestModelDialog::New(zek_, "Bench", 2); }

 private:
  kxhost::Host host_;
  KXPluginRef zek_ = nullptr;
  bool started_ = false;
};

// A thousand to a hundred thousand items, with the cost fitted against their count.
void ItemCounts(benchmark::internal::Benchmark* bench) {
  bench->RangeMultiplier(10)
      ->Range(1000, 100000)
      ->Complexity(benchmark::oN)
      ->Unit(benchmark::kMicrosecond);
}

// The items, each taking the next free id, in the order they were made.
std::vector<ZEKItem*> CreateItems(ZEKDialog& dialog, int64_t count) {
  std::vector<ZEKItem*> items;
  items.reserve(static_cast<size_t>(count));
  for (int64_t i = 0; i < count; ++i)
    items.push_back(dialog.CreateItem(0, kItemType, {0, 0, 10, 10}, {}, 0, 0));
  return items;
}

void CountItems(benchmark::State& state) {
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

enum Order { kInOrder, kShuffled, kFirstAtEnd, kNegative };

std::vector<int32_t> IDsIn(Order order, int64_t count) {
  std::vector<int32_t> ids(static_cast<size_t>(count));
  std::iota(ids.begin(), ids.end(), 1);
  switch (order) {
    case kInOrder:
      break;
    case kShuffled:
      std::shuffle(ids.begin(), ids.end(), std::mt19937(5));
      break;
    case kFirstAtEnd:
      std::rotate(ids.begin(), ids.begin() + 1, ids.end());
      break;
    case kNegative:
      for (int32_t& id : ids)
        id = -8 - id;
      break;
  }
  return ids;
}

// Every id looked up once per iteration.
void BM_FindByIDOfEveryItem(benchmark::State& state, Order order) {
  Session session;
  if (!session.Started(state)) return;
  const std::vector<int32_t> ids = IDsIn(order, state.range(0));
  ZEKItemList list;
  for (int32_t id : ids)
    list.Append(new TestModelItem(nullptr, id));
  for (auto _ : state) {
    for (int32_t id : ids)
      benchmark::DoNotOptimize(list.FindByID(id));
  }
  CountItems(state);
}
BENCHMARK_CAPTURE(BM_FindByIDOfEveryItem, in_order, kInOrder)->Apply(ItemCounts);
BENCHMARK_CAPTURE(BM_FindByIDOfEveryItem, shuffled, kShuffled)->Apply(ItemCounts);
BENCHMARK_CAPTURE(BM_FindByIDOfEveryItem, first_at_end, kFirstAtEnd)->Apply(ItemCounts);
BENCHMARK_CAPTURE(BM_FindByIDOfEveryItem, negative, kNegative)->Apply(ItemCounts);

// A dialog built of items that each take the next free id; its destruction is not timed.
void BM_CreateItemsWithIDZero(benchmark::State& state) {
  Session session;
  if (!session.Started(state)) return;
  for (auto _ : state) {
    ZEKDialog& dialog = session.NewDialog();
    benchmark::DoNotOptimize(CreateItems(dialog, state.range(0)));
    state.PauseTiming();
    dialog.Destroy();
    state.ResumeTiming();
  }
  CountItems(state);
}
BENCHMARK(BM_CreateItemsWithIDZero)->Apply(ItemCounts);

enum Destruction { kFirstToLast, kLastToFirst, kWithDialog, kWithPendingTabOrder };

// The items of a dialog whose ids were looked up, destroyed one by one from either end or all
// with their dialog, also while a tab order through them waits to be applied; only the
// destruction is timed.
void BM_DestroyItems(benchmark::State& state, Destruction destruction) {
  Session session;
  if (!session.Started(state)) return;
  for (auto _ : state) {
    state.PauseTiming();
    ZEKDialog& dialog = session.NewDialog();
    std::vector<ZEKItem*> items = CreateItems(dialog, state.range(0));
    if (destruction == kLastToFirst) std::reverse(items.begin(), items.end());
    // Asking for an id no item has, as for a missing default item, builds the id index.
    benchmark::DoNotOptimize(dialog.GetItem(-100));
    if (destruction == kWithPendingTabOrder) {
      for (size_t i = 1; i < items.size(); ++i)
        ItemOrderRegistry::Instance().Add(items[i - 1], items[i]);
    }
    state.ResumeTiming();
    if (destruction == kFirstToLast || destruction == kLastToFirst) {
      for (ZEKItem* item : items)
        item->Destroy();
    }
    dialog.Destroy();
  }
  CountItems(state);
}
BENCHMARK_CAPTURE(BM_DestroyItems, first_to_last, kFirstToLast)->Apply(ItemCounts);
BENCHMARK_CAPTURE(BM_DestroyItems, last_to_first, kLastToFirst)->Apply(ItemCounts);
BENCHMARK_CAPTURE(BM_DestroyItems, with_dialog, kWithDialog)->Apply(ItemCounts);
BENCHMARK_CAPTURE(BM_DestroyItems, with_pending_tab_order, kWithPendingTabOrder)->Apply(ItemCounts);

// Items in a grid of 100 columns, 10 by 10 pixels each; the point lies on the last item, or on
// none so that both passes run through every item.
void BM_FindItemAtPoint(benchmark::State& state) {
  Session session;
  if (!session.Started(state)) return;
  ZEKDialog& dialog = session.NewDialog();
  for (int32_t i = 0; i < kPointItems; ++i) {
    const auto top = static_cast<int16_t>(i / 100 * 12);
    const auto left = static_cast<int16_t>(i % 100 * 12);
    dialog.CreateItem(0, kItemType,
                      {top, left, static_cast<int16_t>(top + 10), static_cast<int16_t>(left + 10)},
                      {}, 0, 0);
  }
  const bool hit = state.range(0) != 0;
  const ZEKPoint target = hit ? ZEKPoint{49 * 12 + 5, 99 * 12 + 5} : ZEKPoint{-5, -5};
  for (auto _ : state) {
    ZEKPoint point = target;
    benchmark::DoNotOptimize(dialog.FindItemAtPoint(point));
  }
}
BENCHMARK(BM_FindItemAtPoint)->ArgName("hit")->Arg(1)->Arg(0);

}  // namespace
