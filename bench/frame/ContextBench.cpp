// Indexed strings read the way a host without "ZEK Host Init Suite" makes the dialog manager read
// them: from the 'STR#' resource, with the plug-in's resource file made current for each call.
#include <benchmark/benchmark.h>

#include <kx/zek_host_abi.h>
#include <kxhost/Host.h>
#include <sim/sim.h>

#include "bench/support/StartedDialogManager.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKPlugin.h"

namespace {

constexpr int32_t kList = 5000;

void BM_GetIndexStringFromResource(benchmark::State& state) {
  bench_support::StartedDialogManager started(state, {}, [](kxhost::Host& host, KXPluginRef) {
    for (int32_t version = 1; version <= 3; ++version)
      host.Withhold(ZEK_HOST_INIT_SUITE, version);
    sim::SystemResourceFile().Add(kx::FourCC("STR#"), kList,
                                  sim::StrList({"Width", "Height", "$$$/Bench/Depth=Depth"}));
  });
  if (!started.Started()) return;
  if (ZEKContext::Get() == nullptr) {
    state.SkipWithError("no context");
    return;
  }
  const KXPluginRef zek = started.Plugin();
  ZEKContext& context = *ZEKContext::Get();
  int32_t index = 0;
  for (auto _ : state) {
    ZEKString text;
    context.GetIndexString(zek, kList, index % 3 + 1, text);
    benchmark::DoNotOptimize(text.NarrowData());
    ++index;
  }
}
BENCHMARK(BM_GetIndexStringFromResource)->Iterations(10000);

}  // namespace
