// Flat lists of 10^5 and 10^6 entries with 16-character texts, in a list item of a test dialog of
// the started dialog manager. Compare within one run: front, middle and end; 10^6 against 10^5.
// Counters: bytes per entry, and the conversions and host calls one type-ahead search makes once
// every text has been searched (both 0).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "bench/support/HostedClient.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKList.h"
#include "tests/model/lists/EntryTracker.h"
#include "tests/support/TestListItem.h"
#include "tests/support/TestModelDialog.h"

namespace {

// Thirty rows of 20.
constexpr ZEKRect kListBounds{0, 0, 602, 200};
constexpr int64_t kSmall = 100000;
constexpr int64_t kLarge = 1000000;
// The last entry's text: the only one starting with "q" or holding "zz".
constexpr const char* kLastText = "quince zz 000000";
constexpr uint16_t kKeyDown = 31;

enum Place : int64_t { kFront, kMiddle, kEnd };

int32_t IndexAt(int64_t place, int32_t count) {
  return place == kFront ? 0 : place == kMiddle ? count / 2 : count - 1;
}

// "entry 0000000042": 16 characters, distinct, in the order made.
std::string TextOf(int32_t i) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "entry %010d", i);
  return text.data();
}

ZEKString StringOf(const std::string& text, bool wide) {
  if (!wide) return ZEKString(text.c_str());
  const std::u16string units(text.begin(), text.end());
  return ZEKString(units.c_str());
}

unsigned char KeepTimer(void*, uint32_t) {
  return 1;
}

int64_t destroyed = 0;
void CountDestroyed(ZEKEntryRef) {
  ++destroyed;
}

// The dialog manager and a client in a host world, one test dialog and its list item.
class ListWorld {
 public:
  ListWorld() {
    TestModelDialog::Install();
    dialog_ = TestModelDialog::New(client_.Client(), "Lists", 2);
    dialog_->Show(true);
    MakeItem();
  }
  ~ListWorld() {
    item_.reset();
    ZEKDialogList::Global().DeleteAll();
    ZEKDialog::SetFactory(nullptr);
    TestModelDialog::Take();
    client_.ShutDown();
  }
  ListWorld(const ListWorld&) = delete;
  ListWorld& operator=(const ListWorld&) = delete;

  ZEKList& list() { return item_->List(); }
  kxhost::Host& host() { return client_.host(); }
  void MakeItem() {
    item_ = std::make_unique<TestListItem>(dialog_, kListBounds);
    item_->SetWindowRef(reinterpret_cast<OpaqueWindowPtr*>(&windowStandIn_));
    list().SetBoundsRect(kListBounds);
    list().SetTypeAheadDelay(ZEKList::kNoTypeAheadReset);
  }
  void DestroyItem() { item_.reset(); }

  // Appends n entries as a plug-in does, the last one with kLastText; ids 1..n.
  void Fill(int64_t n, bool wide = false) {
    for (int64_t i = 0; i < n; ++i) {
      ZEKEntry* entry = list().InsertEntry(-1);
      entry->SetText(StringOf(i + 1 < n ? TextOf(static_cast<int32_t>(i)) : kLastText, wide));
      entry->SetID(static_cast<int32_t>(i + 1));
    }
  }
  void AddTimers(int64_t timers) {
    for (int64_t i = 0; i < timers; ++i)
      list().GetEntryAtIndex(static_cast<int32_t>(i))->CreateTimer(60000, 0, &KeepTimer, nullptr);
  }

 private:
  bench_support::HostedClient client_;
  TestModelDialog* dialog_ = nullptr;
  std::unique_ptr<TestListItem> item_;
  int windowStandIn_ = 0;
};

void Sizes(benchmark::internal::Benchmark* bench) {
  bench->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);
}
void SizesAndPlaces(benchmark::internal::Benchmark* bench) {
  bench->ArgsProduct({{kSmall, kLarge}, {kFront, kMiddle, kEnd}});
}

// Geometry of one entry at the front, the middle or the end.
template <typename Ask>
void AtPlace(benchmark::State& state, Ask ask) {
  ListWorld world;
  world.Fill(state.range(0));
  ZEKEntry& entry =
      *world.list().GetEntryAtIndex(IndexAt(state.range(1), world.list().CountEntries()));
  for (auto _ : state)
    benchmark::DoNotOptimize(ask(entry));
}
void BM_GetIndex(benchmark::State& state) {
  AtPlace(state, [](const ZEKEntry& entry) { return entry.GetIndex(); });
}
void BM_IsInView(benchmark::State& state) {
  AtPlace(state, [](const ZEKEntry& entry) { return entry.IsInView(); });
}
void BM_GetBoundsRect(benchmark::State& state) {
  AtPlace(state, [](const ZEKEntry& entry) { return entry.GetBoundsRect(); });
}
BENCHMARK(BM_GetIndex)->Apply(SizesAndPlaces);
BENCHMARK(BM_IsInView)->Apply(SizesAndPlaces);
BENCHMARK(BM_GetBoundsRect)->Apply(SizesAndPlaces);

// The entry under a point in the middle of the rows shown: only those rows are looked at. (The
// model's list without a scroll bar shows its first rows.)
void BM_FindEntryAtPoint(benchmark::State& state) {
  ListWorld world;
  world.Fill(state.range(0));
  ZEKList& list = world.list();
  const ZEKRect row = list.GetEntryAtIndex(list.GetVisibleCount() / 2)->GetBoundsRect();
  const ZEKPoint point{static_cast<int16_t>((row.top + row.bottom) / 2),
                       static_cast<int16_t>((row.left + row.right) / 2)};
  if (list.FindEntryAtPoint(point) == nullptr) state.SkipWithError("no entry under the point");
  for (auto _ : state)
    benchmark::DoNotOptimize(list.FindEntryAtPoint(point));
}
BENCHMARK(BM_FindEntryAtPoint)->Arg(kSmall)->Arg(kLarge);

// Appending n entries to a new list and giving each its text; the bytes each one holds, its share
// of the list's storage included.
void BM_AppendWithText(benchmark::State& state) {
  ListWorld world;
  int64_t bytes = 0;
  for (auto _ : state) {
    const int64_t before = bench_support::LiveBytes();
    world.Fill(state.range(0));
    bytes = bench_support::LiveBytes() - before;
    state.PauseTiming();
    world.MakeItem();
    state.ResumeTiming();
  }
  state.counters["bytes_per_entry"] =
      static_cast<double>(bytes) / static_cast<double>(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AppendWithText)->Apply(Sizes)->Iterations(2);

void BM_InsertAtFront(benchmark::State& state) {
  ListWorld world;
  for (auto _ : state) {
    for (int64_t i = 0; i < state.range(0); ++i)
      world.list().InsertEntry(0);
    state.PauseTiming();
    world.list().RemoveAllEntries();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InsertAtFront)->Arg(kSmall)->Unit(benchmark::kMicrosecond)->Iterations(2);

// Emptying as a reload does, or by destroying the list item; a destroy procedure hears every
// entry; the first entries hold timers.
void BM_RemoveAllByReload(benchmark::State& state) {
  ListWorld world;
  world.list().SetDestroyProc(&CountDestroyed);
  for (auto _ : state) {
    state.PauseTiming();
    world.Fill(state.range(0));
    world.AddTimers(state.range(1));
    state.ResumeTiming();
    world.list().RemoveAllEntries();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_RemoveAllByDestruction(benchmark::State& state) {
  ListWorld world;
  for (auto _ : state) {
    state.PauseTiming();
    world.MakeItem();
    world.list().SetDestroyProc(&CountDestroyed);
    world.Fill(state.range(0));
    world.AddTimers(state.range(1));
    state.ResumeTiming();
    world.DestroyItem();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void SizesAndTimers(benchmark::internal::Benchmark* bench) {
  bench->ArgsProduct({{kSmall, kLarge}, {0, 1000}})->Unit(benchmark::kMillisecond)->Iterations(2);
}
BENCHMARK(BM_RemoveAllByReload)->Apply(SizesAndTimers);
BENCHMARK(BM_RemoveAllByDestruction)->Apply(SizesAndTimers);

// Removing every entry one by one from the front or the end.
void BM_RemoveEntryOneByOne(benchmark::State& state) {
  ListWorld world;
  for (auto _ : state) {
    state.PauseTiming();
    world.Fill(state.range(0));
    state.ResumeTiming();
    while (world.list().CountEntries() > 0)
      world.list().RemoveEntry(IndexAt(state.range(1), world.list().CountEntries()));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RemoveEntryOneByOne)
    ->ArgsProduct({{kSmall}, {kFront, kEnd}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// One type-ahead search: a hit on the first entry, a hit on the last, a substring only, no
// match at all (the nearest); 8-bit or UTF-16 texts.
enum Search : int64_t { kHitFirst, kHitLast, kSubstring, kNearest };
void BM_TypeAhead(benchmark::State& state) {
  static constexpr std::array<const char*, 4> kKeys = {"e", "q", "zz", "x"};
  ListWorld world;
  world.Fill(state.range(0), state.range(2) != 0);
  const char* key = kKeys[static_cast<std::size_t>(state.range(1))];
  const auto length = static_cast<int32_t>(std::char_traits<char>::length(key));
  world.list().FindEntryByPrefix("x", 1);
  const uint64_t builds = ZEKString::MemoBuilds();
  world.host().Unicode().ResetCounts();
  for (auto _ : state)
    benchmark::DoNotOptimize(world.list().FindEntryByPrefix(key, length));
  const kxhost::UnicodeCallCounts& calls = world.host().Unicode().Counts();
  state.counters["memo_builds"] = static_cast<double>(ZEKString::MemoBuilds() - builds);
  state.counters["host_calls"] =
      static_cast<double>(calls.fromUnicodeSizing + calls.fromUnicodeFilling);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TypeAhead)
    ->ArgsProduct({{kSmall, kLarge}, {kHitFirst, kHitLast, kSubstring, kNearest}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void BM_SelectByText(benchmark::State& state) {
  ListWorld world;
  world.Fill(state.range(0));
  world.list().SelectByText("quince");
  for (auto _ : state)
    world.list().SelectByText("quince");
}
BENCHMARK(BM_SelectByText)->Apply(Sizes);

void BM_FindEntryByText(benchmark::State& state) {
  ListWorld world;
  world.Fill(state.range(0));
  const ZEKString last(kLastText);
  for (auto _ : state)
    benchmark::DoNotOptimize(world.list().FindEntryByText(last));
}
BENCHMARK(BM_FindEntryByText)->Apply(Sizes);

// Every id looked up once; ids equal to their place, or shuffled (a sample of 100 lookups).
void BM_FindEntryByID(benchmark::State& state) {
  ListWorld world;
  const int64_t n = state.range(0);
  world.Fill(n);
  std::vector<int32_t> ids(static_cast<std::size_t>(n));
  std::iota(ids.begin(), ids.end(), 1);
  const bool shuffled = state.range(1) != 0;
  if (shuffled) {
    std::shuffle(ids.begin(), ids.end(), std::mt19937(7));
    for (int32_t i = 0; i < n; ++i)
      world.list().GetEntryAtIndex(i)->SetID(ids[static_cast<std::size_t>(i)]);
    std::shuffle(ids.begin(), ids.end(), std::mt19937(8));
    ids.resize(100);
  }
  for (auto _ : state) {
    for (const int32_t id : ids)
      benchmark::DoNotOptimize(world.list().FindEntryByID(id));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ids.size()));
}
BENCHMARK(BM_FindEntryByID)
    ->ArgsProduct({{kSmall, kLarge}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A click on the first entry, then a shift-click on the last selects them all.
void BM_ShiftClickOverAll(benchmark::State& state) {
  ListWorld world;
  world.Fill(state.range(0));
  world.list().SetMultiSelect(true);
  ZEKList& list = world.list();
  EntryTracker tracker;
  for (auto _ : state) {
    state.PauseTiming();
    list.DeselectAllExcept(nullptr);
    list.GetEntryAtIndex(0)->DefaultTrack(&tracker.Click(0));
    state.ResumeTiming();
    list.GetEntryAtIndex(list.CountEntries() - 1)
        ->DefaultTrack(&tracker.Click(TrackerModifier::kShift));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ShiftClickOverAll)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(3);

// The down arrow from the entry at the front, the middle or the end.
void BM_ArrowDown(benchmark::State& state) {
  ListWorld world;
  world.Fill(state.range(0));
  ZEKList& list = world.list();
  const int32_t from =
      std::min(IndexAt(state.range(1), list.CountEntries()), list.CountEntries() - 2);
  EntryTracker tracker;
  for (auto _ : state) {
    state.PauseTiming();
    list.GetEntryAtIndex(from)->DefaultTrack(&tracker.Click(0));
    state.ResumeTiming();
    list.GetEntryAtIndex(from)->TrackKeyboard(&tracker.Key(kKeyDown, kKeyDown));
  }
}
BENCHMARK(BM_ArrowDown)->Apply(SizesAndPlaces)->Unit(benchmark::kMicrosecond)->Iterations(20);

// Every other entry selected, then asked for in order.
void BM_SelectedInOrder(benchmark::State& state) {
  ListWorld world;
  world.Fill(state.range(0));
  ZEKList& list = world.list();
  list.SetMultiSelect(true);
  for (int32_t i = 0; i < list.CountEntries(); i += 2)
    list.GetEntryAtIndex(i)->Select(true);
  for (auto _ : state) {
    for (int32_t n = 0; n < list.CountSelectedEntries(); ++n)
      benchmark::DoNotOptimize(list.GetSelectedEntryAtIndex(n));
  }
  state.SetItemsProcessed(state.iterations() * list.CountSelectedEntries());
}
BENCHMARK(BM_SelectedInOrder)->Apply(Sizes)->Unit(benchmark::kMillisecond);

}  // namespace
