// Suite calls as a client plug-in makes them, in-process through the host: the acquired item and
// dialog tables on live objects, a foreign handle, a plain virtual call to compare with, and the
// cost per item of filling one dialog with 1,000 items.
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKItemSuite.h>

#include <array>
#include <cstdint>
#include <string>

#include <TestModelDialog.h>
#include <TestModelItem.h>
#include <benchmark/benchmark.h>

#include "bench/support/HostedClient.h"
#include "frame/ZEKPlugin.h"

namespace {

constexpr const char* kBenchItemType = "ZEK Suite Bench Type";
constexpr ZEKRect kItemBounds{10, 20, 30, 120};

// The dialog manager and one client started in a host, the client holding item suite v10 and
// dialog suite v9, one dialog made through the suite.
class LiveSuites {
 public:
  LiveSuites() {
    static const bool registered = (TestModelItem::RegisterAs(kBenchItemType), true);
    (void)registered;
    TestModelDialog::Install();
    items_ = hosted_.Acquire<ZEKItemSuite10>(ZEK_ITEM_SUITE, kItemVersion);
    dialogs_ = hosted_.Acquire<ZEKDialogSuite9>(ZEK_DIALOG_SUITE, kDialogVersion);
    if (dialogs_ != nullptr)
      dialog_ = dialogs_->Create(hosted_.Client(), "Bench", 1000, 2, nullptr, 0, 0);
  }

  // False (and the benchmark marked as failed) when setup failed.
  bool Ready(benchmark::State& state) {
    if (items_ != nullptr && dialogs_ != nullptr && dialog_ != nullptr) return true;
    state.SkipWithError("suites or dialog unavailable");
    return false;
  }

  // Takes everything down; the benchmark fails when the host is left out of balance or the
  // platform was misused.
  void Finish(benchmark::State& state) {
    if (dialog_ != nullptr) dialogs_->Destroy(dialog_);
    ZEKDialog::SetFactory(nullptr);
    TestModelDialog::Take();
    if (items_ != nullptr) hosted_.Release(ZEK_ITEM_SUITE, kItemVersion);
    if (dialogs_ != nullptr) hosted_.Release(ZEK_DIALOG_SUITE, kDialogVersion);
    if (const std::string failure = hosted_.ShutDown(); !failure.empty())
      state.SkipWithError(failure.c_str());
  }

  ZEKItemRef NewItem() const {
    return items_->Create(dialog_, 0, kBenchItemType, &kItemBounds, nullptr, 0, 0);
  }

  const ZEKItemSuite10& Items() const { return *items_; }
  const ZEKDialogSuite9& Dialogs() const { return *dialogs_; }
  ZEKDialogRef Dialog() const { return dialog_; }

 private:
  static constexpr int32_t kItemVersion = 10;
  static constexpr int32_t kDialogVersion = 9;

  bench_support::HostedClient hosted_;
  const ZEKItemSuite10* items_ = nullptr;
  const ZEKDialogSuite9* dialogs_ = nullptr;
  ZEKDialogRef dialog_ = nullptr;
};

void BM_ItemGetIntValue(benchmark::State& state) {
  LiveSuites live;
  if (!live.Ready(state)) return live.Finish(state);
  const ZEKItemRef item = live.NewItem();
  live.Items().SetIntValue(item, 42);
  for (auto _ : state)
    benchmark::DoNotOptimize(live.Items().GetIntValue(item));
  live.Items().Destroy(item);
  live.Finish(state);
}
BENCHMARK(BM_ItemGetIntValue);

// An aligned address that is no handle, with live items beside it: the refused call.
void BM_ItemGetIntValueBadHandle(benchmark::State& state) {
  LiveSuites live;
  if (!live.Ready(state)) return live.Finish(state);
  const ZEKItemRef item = live.NewItem();
  alignas(16) std::array<void*, 8> foreign{};
  const auto handle = static_cast<ZEKItemRef>(static_cast<void*>(foreign.data()));
  for (auto _ : state)
    benchmark::DoNotOptimize(live.Items().GetIntValue(handle));
  live.Items().Destroy(item);
  live.Finish(state);
}
BENCHMARK(BM_ItemGetIntValueBadHandle);

void BM_DialogGetUserData(benchmark::State& state) {
  LiveSuites live;
  if (!live.Ready(state)) return live.Finish(state);
  live.Dialogs().SetUserData(live.Dialog(), 7);
  for (auto _ : state)
    benchmark::DoNotOptimize(live.Dialogs().GetUserData(live.Dialog()));
  live.Finish(state);
}
BENCHMARK(BM_DialogGetUserData);

// What a suite call costs above a virtual call on an object the compiler cannot see through.
class Valued {
 public:
  virtual ~Valued() = default;
  virtual int32_t GetIntValue() const = 0;
};
// Not inlined, so that a speculatively devirtualised call still costs a call.
class FixedValue final : public Valued {
 public:
  [[gnu::noinline]] int32_t GetIntValue() const override { return value_; }

 private:
  int32_t value_ = 42;
};

void BM_PlainVirtualCall(benchmark::State& state) {
  FixedValue value;
  const Valued* object = &value;
  for (auto _ : state) {
    benchmark::DoNotOptimize(object);
    benchmark::DoNotOptimize(object->GetIntValue());
  }
}
BENCHMARK(BM_PlainVirtualCall);

// Id 0 asks for the next free id and each new item moves to the end, both linear in the items.
void BM_Create1000Items(benchmark::State& state) {
  constexpr int kItems = 1000;
  LiveSuites live;
  if (!live.Ready(state)) return live.Finish(state);
  std::array<ZEKItemRef, kItems> items{};
  for (auto _ : state) {
    for (ZEKItemRef& item : items)
      item = live.NewItem();
    for (ZEKItemRef item : items)
      live.Items().Destroy(item);
  }
  state.counters["per_item"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kItems,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  live.Finish(state);
}
BENCHMARK(BM_Create1000Items)->Unit(benchmark::kMillisecond);

}  // namespace
