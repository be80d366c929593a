// The open-file dialog's object filter over 10^4 files that it hides, by the number of types it
// holds and the length of its extension list. The list is the worst case for the extension
// search: ".aaa…" against names ending in ".a", a hit at every byte that never counts. The time
// should grow with types plus list length per file, and no file costs an allocation.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include <mac/AppleEvents.h>
#include <mac/Files.h>
#include <mac/Navigation.h>
#include <sim/sim.h>

#include "bench/support/AllocationCounter.h"
#include "carbon/dialogs/FileTypeFilter.h"

namespace {

constexpr int kFiles = 10'000;

FSSpec FileSpec(int i) {
  const std::string name = "file" + std::to_string(i) + ".a";
  FSSpec spec{-100, 2, {}};
  spec.name[0] = static_cast<unsigned char>(name.size());
  std::memcpy(spec.name + 1, name.data(), name.size());
  return spec;
}

void BM_NavFileObjectFilter(benchmark::State& state) {
  const auto typeCount = static_cast<int16_t>(state.range(0));
  const auto listLength = static_cast<std::size_t>(state.range(1));
  sim::WorldConfig config;
  config.keepTombstones = false;
  sim::Reset(config);
  // Types the files never have, and a list of one extension that never matches.
  const std::vector<OSType> types(typeCount, FourCC("JPEG"));
  const std::string list = "." + std::string(listLength - 1, 'a');
  const FileTypeFilter filter(types.data(), typeCount, list.c_str());
  std::vector<AEDesc> files(kFiles);
  for (int i = 0; i < kFiles; ++i) {
    const FSSpec spec = FileSpec(i);
    AECreateDesc(typeFSS, &spec, sizeof spec, &files[i]);
  }
  NavFileOrFolderInfo info{};
  info.fileAndFolder.fileInfo.finderInfo.fdType = FourCC("TEXT");
  void* userData = const_cast<FileTypeFilter*>(&filter);

  const uint64_t before = bench_support::AllocationCount();
  int shown = 0;
  for (auto _ : state) {
    for (AEDesc& file : files)
      shown += NavFileObjectFilter(&file, &info, userData, kNavFilteringBrowserList);
  }
  benchmark::DoNotOptimize(shown);
  if (shown != 0) state.SkipWithError("a file was shown");
  state.SetItemsProcessed(state.iterations() * kFiles);
  state.counters["allocations/file"] =
      benchmark::Counter(static_cast<double>(bench_support::AllocationCount() - before) / kFiles,
                         benchmark::Counter::kAvgIterations);
  for (AEDesc& file : files)
    AEDisposeDesc(&file);
}
BENCHMARK(BM_NavFileObjectFilter)
    ->ArgNames({"types", "list bytes"})
    ->ArgsProduct({{0, 10, 1000}, {10, 4096}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
