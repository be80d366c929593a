// Items of large dialogs: looking every item up by id in lists of 5,000 items of four id orders,
// building a dialog of 10,000 items that take the next free id, and finding the item under a
// point among 5,000.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include <kxhost/Host.h>
#include <sim/sim.h>

#include "frame/ZEKPlugin.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItemList.h"
#include "suites/PluginEntry.h"
#include "tests/support/TestModelDialog.h"
#include "tests/support/TestModelItem.h"

namespace {

constexpr int32_t kListItems = 5000;
constexpr int32_t kBuiltItems = 10000;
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

enum Order : int64_t { kInOrder, kShuffled, kFirstAtEnd, kNegative };

std::vector<int32_t> IDsIn(Order order) {
  std::vector<int32_t> ids(kListItems);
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
void BM_FindByIDOfEveryItem(benchmark::State& state) {
  Session session;
  if (!session.Started(state)) return;
  const std::vector<int32_t> ids = IDsIn(static_cast<Order>(state.range(0)));
  ZEKItemList list;
  for (int32_t id : ids)
    list.Append(new TestModelItem(nullptr, id));
  for (auto _ : state) {
    for (int32_t id : ids)
      benchmark::DoNotOptimize(list.FindByID(id));
  }
  state.SetItemsProcessed(state.iterations() * kListItems);
}
BENCHMARK(BM_FindByIDOfEveryItem)
    ->ArgName("order")
    ->Arg(kInOrder)
    ->Arg(kShuffled)
    ->Arg(kFirstAtEnd)
    ->Arg(kNegative)
    ->Unit(benchmark::kMicrosecond);

// A dialog built of items that each take the next free id, then destroyed.
void BM_CreateItemsWithIDZero(benchmark::State& state) {
  Session session;
  if (!session.Started(state)) return;
  for (auto _ : state) {
    ZEKDialog& dialog = session.NewDialog();
    for (int32_t i = 0; i < kBuiltItems; ++i) {
      benchmark::DoNotOptimize(dialog.CreateItem(0, kItemType, {0, 0, 10, 10}, {}, 0, 0));
    }
    dialog.Destroy();
  }
  state.SetItemsProcessed(state.iterations() * kBuiltItems);
}
BENCHMARK(BM_CreateItemsWithIDZero)->Unit(benchmark::kMillisecond);

// Items in a grid of 100 columns, 10 by 10 pixels each; the point lies on the last item, or on
// none so that both passes run through every item.
void BM_FindItemAtPoint(benchmark::State& state) {
  Session session;
  if (!session.Started(state)) return;
  ZEKDialog& dialog = session.NewDialog();
  for (int32_t i = 0; i < kListItems; ++i) {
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
