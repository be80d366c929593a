// One host message through the dialog manager's entry point, run in-process: the host's header,
// the plug-in object, the dispatch through the host's name comparisons and the release check.
#include <benchmark/benchmark.h>

#include <kxhost/Host.h>

#include "frame/ZEKPlugin.h"
#include "suites/PluginEntry.h"

namespace {

void BM_MessageRoundTrip(benchmark::State& state) {
  kxhost::Host host;
  const KXPluginRef zek =
      host.AddPlugin({"ZEK Dialog Manager", "ZEKDialogs.bundle"}, &ZEKPluginMain);
  host.Startup(zek);
  for (auto _ : state)
    benchmark::DoNotOptimize(host.About(zek));
  host.Shutdown(zek);
}
BENCHMARK(BM_MessageRoundTrip);

}  // namespace
