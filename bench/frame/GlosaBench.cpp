// Localisation dictionaries: reading one whole from the file beside its plug-in (1 MB against
// 16 MB should take about sixteen times as long), and translating keys once the dictionaries are
// loaded (a set lookup and a handful of host calls each).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include <kxhost/Host.h>
#include <sim/sim.h>

#include "frame/GlosaDictionaryResourceFormat.h"
#include "frame/GlosaStrings.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKPlugin.h"
#include "frame/ZEKString.h"
#include "suites/PluginEntry.h"

namespace {

constexpr uint32_t kMegabyte = 1u << 20;

// The dialog manager and a client whose dictionary of about the given size lies beside it.
class DictionaryWorld {
 public:
  explicit DictionaryWorld(uint32_t bytes) {
    sim::Reset();
    zek_ = host_.AddPlugin({"ZEK Dialog Manager", "ZEKDialogs.bundle"}, &ZEKPluginMain);
    client_ = host_.AddPlugin({"Demo", "Demo.bundle"},
                              [](const char*, const char*, KXMessageData*) { return KXErr{0}; });
    started_ = host_.Startup(zek_) == 0 && host_.Startup(client_) == 0 && ZEKContext::Get();
    if (!started_) return;
    std::string text;
    for (uint32_t key = 0; text.size() < bytes; ++key)
      text += "$$$/Bench/Key" + std::to_string(key) + "=Text " + std::to_string(key) + "\n";
    ZEKString code;
    ZEKContext::Get()->GetLanguageCode(code);
    host_.Files().Add("", std::string("Demo.bundle") + code.NarrowData() + ".glx", text);
  }
  ~DictionaryWorld() {
    host_.Shutdown(client_);
    host_.Shutdown(zek_);
  }

  bool Started() const { return started_; }
  KXPluginRef Client() const { return client_; }

 private:
  kxhost::Host host_;
  KXPluginRef zek_ = nullptr;
  KXPluginRef client_ = nullptr;
  bool started_ = false;
};

void BM_ReadDictionary(benchmark::State& state) {
  DictionaryWorld world(static_cast<uint32_t>(state.range(0)) * kMegabyte);
  if (!world.Started()) {
    state.SkipWithError("start-up failed");
    return;
  }
  for (auto _ : state) {
    ZEKPlugin message;
    const GlosaDictionaryResourceFormat dictionary(world.Client(), 0, nullptr);
    benchmark::DoNotOptimize(dictionary.Data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * kMegabyte);
}
BENCHMARK(BM_ReadDictionary)->Arg(1)->Arg(16)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LocalizeString(benchmark::State& state) {
  DictionaryWorld world(kMegabyte);
  if (!world.Started()) {
    state.SkipWithError("start-up failed");
    return;
  }
  ZEKPlugin message;
  const ZEKString key("$$$/Bench/Key1000=Default");
  ZEKString text;
  ZEKSpace::LocalizeString(text, key, world.Client());  // loads the dictionaries
  for (auto _ : state) {
    ZEKSpace::LocalizeString(text, key, world.Client());
    benchmark::DoNotOptimize(text.UnicodeData());
  }
}
BENCHMARK(BM_LocalizeString)->Iterations(10000);

}  // namespace
