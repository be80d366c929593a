// Custom item types: 1,000 items created by "Create Custom Item" messages to the registering
// plug-in, which builds each as a push button; and unregistering the type while 10 dialogs hold
// 1,000 of its items each.
#include <zek/ZEKCustomItemMessage.h>
#include <zek/ZEKDialogSuite.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/HostedClient.h"

namespace {

// Times a type whose items the client itself has to build. GaugeClient registers the type, and the
// callback it gives its host answers each create message by calling back into the same dialog
// suite. Both benchmarks call Ready first, which registers the type, then work on dialogs through
// the client, and call Finish last. The timer is paused for everything except the step being
// measured.
constexpr const char* kGauge = "Gauge Type";
constexpr int32_t kDialogVersion = 9;
constexpr int32_t kItemsPerDialog = 1000;
constexpr int32_t kDialogs = 10;
constexpr ZEKRect kBounds{10, 10, 30, 110};

// A client that registers the gauge type and answers its messages with a push button.
class GaugeClient {
 public:
  // The callback reads dialogs_, which is set only in the constructor body, so no gauge may be
  // created before that.
  GaugeClient()
      : hosted_([this](const char*, const char* selector, KXMessageData* data) {
          if (std::strcmp(selector, ZEK_CREATE_CUSTOM_ITEM_SELECTOR) != 0) return KXErr{0};
          auto* m = reinterpret_cast<ZEKCreateCustomItemMessage*>(data);
          // The new item is handed back in the message itself. It is asked for as a push button,
          // not as a gauge, so the answer does not call for another gauge.
          m->item = dialogs_->CreateItem(m->dialog, m->itemID, "ZEK Text Push Button Type",
                                         &m->bounds, m->init, m->userData, 0);
          return KXErr{0};
        }) {
    dialogs_ = hosted_.Acquire<ZEKDialogSuite9>(ZEK_DIALOG_SUITE, kDialogVersion);
  }

  bool Ready(benchmark::State& state) {
    if (dialogs_ != nullptr && Register() == 0) return true;
    state.SkipWithError("no dialog suite or no registration");
    return false;
  }
  KXErr Register() { return dialogs_->RegisterItemType(hosted_.Client(), kGauge); }
  KXErr Unregister() { return dialogs_->UnregisterItemType(hosted_.Client(), kGauge); }
  ZEKDialogRef NewDialog() {
    return dialogs_->Create(hosted_.Client(), "Gauges", 0, 1, nullptr, 0, 0);
  }
  void Fill(ZEKDialogRef dialog) {
    for (int32_t i = 0; i < kItemsPerDialog; ++i)
      benchmark::DoNotOptimize(dialogs_->CreateItem(dialog, 0, kGauge, &kBounds, nullptr, 0, 0));
  }
  void Destroy(ZEKDialogRef dialog) { dialogs_->Destroy(dialog); }

  // Releases the suite before the host shuts down, so dialogs_ must not be used afterwards.
  void Finish(benchmark::State& state) {
    hosted_.Release(ZEK_DIALOG_SUITE, kDialogVersion);
    if (const std::string failure = hosted_.ShutDown(); !failure.empty())
      state.SkipWithError(failure.c_str());
  }

 private:
  // Declared before hosted_, so it is already null while hosted_ is built with a callback that
  // reads it.
  const ZEKDialogSuite9* dialogs_ = nullptr;
  bench_support::HostedClient hosted_;
};

void BM_CustomItemCreation(benchmark::State& state) {
  GaugeClient client;
  if (!client.Ready(state)) return;
  for (auto _ : state) {
    state.PauseTiming();
    ZEKDialogRef dialog = client.NewDialog();
    state.ResumeTiming();
    client.Fill(dialog);
    state.PauseTiming();
    client.Destroy(dialog);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kItemsPerDialog);
  client.Finish(state);
}
BENCHMARK(BM_CustomItemCreation)->Unit(benchmark::kMillisecond);

void BM_CustomTypeUnregister(benchmark::State& state) {
  GaugeClient client;
  if (!client.Ready(state)) return;
  std::vector<ZEKDialogRef> dialogs;
  for (auto _ : state) {
    state.PauseTiming();
    for (int32_t i = 0; i < kDialogs; ++i) {
      dialogs.push_back(client.NewDialog());
      client.Fill(dialogs.back());
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(client.Unregister());
    state.PauseTiming();
    for (ZEKDialogRef dialog : dialogs)
      client.Destroy(dialog);
    // Without this the next round would destroy the same dialogs again.
    dialogs.clear();
    // The next round needs the type registered, both to fill its dialogs and to unregister it.
    client.Register();
    state.ResumeTiming();
  }
  // One iteration counts 10 x 1,000 = 10,000 items.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kDialogs * kItemsPerDialog);
  client.Finish(state);
}
BENCHMARK(BM_CustomTypeUnregister)->Unit(benchmark::kMillisecond);

}  // namespace
