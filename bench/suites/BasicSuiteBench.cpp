// The basic suite called as a client calls it, against the direct call of what it wraps, in the
// same run: numbers to text and back, indexed strings by each of the places they come from, and
// new default units spread over 100 dialogs of 100 items.
#include <zek/ZEKBasicSuite.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKItemSuite.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <TestModelDialog.h>
#include <TestModelItem.h>
#include <benchmark/benchmark.h>
#include <kx/zek_host_abi.h>
#include <sim/Resources.h>

#include "bench/support/HostedClient.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKPlugin.h"
#include "model/dialogs/ZEKItem.h"
#include "suites/TextCopyOut.h"

namespace {

constexpr int kCalls = 100000;
constexpr int32_t kInches = 2;
constexpr int16_t kList = 300;
constexpr int16_t kIndex = 1;
constexpr uint16_t kBufferSize = 256;
constexpr const char* kKey = "$$$/Bench/Open=Open";

// Where GetIndexString finds its string.
enum class Source : int64_t { kHostEntry8, kHostEntry7, kStringList, kLocalisationKey };

// The host offers only this version of its init suite: 3 has entry 8, 2 only entry 7, 1 neither.
int32_t HostInitVersionFor(Source source) {
  switch (source) {
    case Source::kHostEntry8:
      return 3;
    case Source::kHostEntry7:
      return 2;
    default:
      return 1;
  }
}

// The dialog manager and a client holding "ZEK Basic Suite" 8, the host shaped for the source.
class BasicClient {
 public:
  explicit BasicClient(Source source = Source::kHostEntry8)
      : hosted_({}, {}, [source](kxhost::Host& host) {
          const int32_t offered = HostInitVersionFor(source);
          for (int32_t version = 1; version <= 3; ++version) {
            if (version != offered) host.Withhold(ZEK_HOST_INIT_SUITE, version);
          }
          host.Strings().Set(kList, kIndex, std::string_view("Open"));
        }) {
    if (source == Source::kStringList || source == Source::kLocalisationKey) {
      hosted_.host()
          .ResourceFile(hosted_.Client())
          .Add(FourCC("STR#"), kList,
               sim::StrList({source == Source::kStringList ? "Open" : kKey}));
      AddDictionary();
    }
    basic_ = hosted_.Acquire<ZEKBasicSuite8>(ZEK_BASIC_SUITE, 8);
  }

  bool Ready(benchmark::State& state) {
    if (basic_ != nullptr) return true;
    state.SkipWithError("basic suite unavailable");
    return false;
  }
  void Finish(benchmark::State& state) {
    if (basic_ != nullptr) hosted_.Release(ZEK_BASIC_SUITE, 8);
    if (const std::string failure = hosted_.ShutDown(); !failure.empty())
      state.SkipWithError(failure.c_str());
  }

  const ZEKBasicSuite8& Basic() const { return *basic_; }
  KXPluginRef Client() const { return hosted_.Client(); }
  bench_support::HostedClient& Hosted() { return hosted_; }

 private:
  // The client's dictionary for the language the host set.
  void AddDictionary() {
    ZEKString code;
    ZEKContext::Get()->GetLanguageCode(code);
    hosted_.host().Files().Add("", std::string("Client.plugin") + code.NarrowData() + ".glx",
                               "# Bench\n$$$/Bench/Open=Offnen\n");
  }

  bench_support::HostedClient hosted_;
  const ZEKBasicSuite8* basic_ = nullptr;
};

// Argument: 1 through the suite, 0 the formatter and copy-out it wraps.
void BM_ValueToText(benchmark::State& state) {
  const bool throughSuite = state.range(0) != 0;
  BasicClient client;
  if (!client.Ready(state)) return client.Finish(state);
  char buffer[kBufferSize];
  for (auto _ : state) {
    if (throughSuite) {
      client.Basic().ValueToText(12.25f, buffer, kBufferSize, kInches, 2, 0);
    } else {
      ZEKString text;
      ZEKItem::FormatValueWithUnits(12.25f, &text, kInches, 2, true);
      text.GetCString(buffer, kBufferSize);
    }
    benchmark::DoNotOptimize(buffer);
  }
  client.Finish(state);
}
BENCHMARK(BM_ValueToText)->Arg(1)->Arg(0)->Iterations(kCalls);

// Argument: 1 through the suite, 0 the parser it wraps.
void BM_TextToValue(benchmark::State& state) {
  const bool throughSuite = state.range(0) != 0;
  BasicClient client;
  if (!client.Ready(state)) return client.Finish(state);
  constexpr const char* kText = "12.25 in + 3";
  float value = 0.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(throughSuite ? client.Basic().TextToValue(kText, &value, kInches) != 0
                                          : ZEKItem::ParseValueWithUnits(ZEKString(kText), &value,
                                                                         0.0f, kInches, true, true,
                                                                         false, nullptr));
  }
  client.Finish(state);
}
BENCHMARK(BM_TextToValue)->Arg(1)->Arg(0)->Iterations(kCalls);

// Arguments: the source, then 1 through the suite or 0 straight to the context.
void BM_GetIndexString(benchmark::State& state) {
  const auto source = static_cast<Source>(state.range(0));
  const bool throughSuite = state.range(1) != 0;
  BasicClient client(source);
  if (!client.Ready(state)) return client.Finish(state);
  char buffer[kBufferSize];
  {
    // As during a message: what a translation acquires is given back at its end.
    ZEKPlugin message;
    for (auto _ : state) {
      if (throughSuite) {
        benchmark::DoNotOptimize(
            client.Basic().GetIndexString(client.Client(), kList, kIndex, buffer, kBufferSize));
      } else {
        ZEKString text;
        ZEKContext::Get()->GetIndexString(client.Client(), kList, kIndex, text);
        ZEKSpace::CopyTextOut(text, buffer, kBufferSize);
      }
      benchmark::DoNotOptimize(buffer);
    }
  }
  client.Finish(state);
}
BENCHMARK(BM_GetIndexString)->ArgsProduct({{0, 1, 2, 3}, {1, 0}})->Iterations(kCalls);

// Each call changes the default of kind 101, so every item of every dialog hears of it.
void BM_SetDefaultUnits100Dialogs100Items(benchmark::State& state) {
  constexpr int kDialogs = 100;
  constexpr int kItems = 100;
  constexpr const char* kItemType = "ZEK Basic Bench Type";
  static const bool registered = (TestModelItem::RegisterAs(kItemType), true);
  (void)registered;
  BasicClient client;
  TestModelDialog::Install();
  auto& hosted = client.Hosted();
  const auto* dialogs = hosted.Acquire<ZEKDialogSuite9>(ZEK_DIALOG_SUITE, 9);
  const auto* items = hosted.Acquire<ZEKItemSuite10>(ZEK_ITEM_SUITE, 10);
  std::vector<ZEKDialogRef> made;
  if (client.Ready(state) && dialogs != nullptr && items != nullptr) {
    const ZEKRect bounds{10, 20, 30, 120};
    for (int d = 0; d < kDialogs; ++d) {
      made.push_back(dialogs->Create(hosted.Client(), "Bench", 1000, 2, nullptr, 0, 0));
      for (int i = 0; i < kItems; ++i)
        items->Create(made.back(), 0, kItemType, &bounds, nullptr, 0, 0);
    }
    int32_t units = 1;
    for (auto _ : state) {
      units = units == 1 ? 2 : 1;
      client.Basic().SetDefaultUnits(101, units);
    }
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kDialogs * kItems,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }
  for (ZEKDialogRef dialog : made)
    dialogs->Destroy(dialog);
  ZEKDialog::SetFactory(nullptr);
  TestModelDialog::Take();
  if (items != nullptr) hosted.Release(ZEK_ITEM_SUITE, 10);
  if (dialogs != nullptr) hosted.Release(ZEK_DIALOG_SUITE, 9);
  client.Finish(state);
}
BENCHMARK(BM_SetDefaultUnits100Dialogs100Items)->Unit(benchmark::kMillisecond);

}  // namespace
