// The custom resource search as a client calls it, beside 10 to 10^4 files. A search with an
// unchanged file list costs one change-count query and O(log n) lookups, so a lookup at 10^4
// files should cost little more than at 10; a changed list costs one rebuild, linear in the files.
// FindResource runs with 0 to 50 formats, hitting and missing, and the store with 10^4 entries of
// 1 KB.
#include <zek/ZEKCustomResourceSuite.h>

#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/HostedClient.h"

namespace {

constexpr const char* kFormat = ZEK_DIALOG_RESOURCE_FORMAT;
constexpr uint32_t kVersion = 1;

// The host with count files "File<i>.zdr" beside the plug-ins and formats registered under
// "Dialogs <i>".
class SearchWorld {
 public:
  SearchWorld(int64_t files, int64_t formats)
      : suite_(hosted_.Acquire<ZEKCustomResourceSuite3>(ZEK_CUSTOM_RESOURCE_SUITE, 3)) {
    for (int64_t i = 0; i < files; ++i)
      hosted_.host().Files().Add("", "File" + std::to_string(i) + ".zdr", "x");
    for (int64_t i = 0; i < formats; ++i) {
      descriptions_.push_back("Dialogs " + std::to_string(i));
      const ZEKResourceFormatRecord record{descriptions_.back().c_str(), kVersion, 0, ".zdr", 0};
      ZEKResourceFormatRef format = nullptr;
      if (suite_ != nullptr) suite_->RegisterFormat(hosted_.Client(), kFormat, &record, &format);
    }
  }

  bool Ready(benchmark::State& state) {
    if (suite_ != nullptr) return true;
    state.SkipWithError("suite unavailable");
    return false;
  }
  void Finish(benchmark::State& state) {
    for (const std::string& description : descriptions_)
      suite_->UnregisterFormat(kFormat, description.c_str(), kVersion);
    hosted_.Release(ZEK_CUSTOM_RESOURCE_SUITE, 3);
    if (const std::string failure = hosted_.ShutDown(); !failure.empty())
      state.SkipWithError(failure.c_str());
  }
  KXErr Find(const char* name) {
    ZEKResourceLocation location{};
    return suite_->FindResource(hosted_.Client(), kFormat, 0, name, &location);
  }

  bench_support::HostedClient hosted_;
  const ZEKCustomResourceSuite3* suite_;
  std::vector<std::string> descriptions_;
};

void BM_FileLookup(benchmark::State& state) {
  SearchWorld world(state.range(0), 1);
  if (!world.Ready(state)) return;
  world.Find("File0");  // builds the table
  for (auto _ : state)
    benchmark::DoNotOptimize(world.Find("File1"));
  world.Finish(state);
}
BENCHMARK(BM_FileLookup)->Arg(10)->Arg(1000)->Arg(10000);

// Every search follows a change of the file list, so each rebuilds the table.
void BM_FileTableRebuild(benchmark::State& state) {
  SearchWorld world(state.range(0), 1);
  if (!world.Ready(state)) return;
  for (auto _ : state) {
    state.PauseTiming();
    world.hosted_.host().Files().Add("", "File0.zdr", "changed");
    state.ResumeTiming();
    benchmark::DoNotOptimize(world.Find("File1"));
  }
  world.Finish(state);
}
BENCHMARK(BM_FileTableRebuild)->Arg(10)->Arg(1000)->Arg(10000);

// range(0) formats, range(1) 1 for a hit (the file of the resource name exists), at 10^4 files.
void BM_FindResource(benchmark::State& state) {
  SearchWorld world(10000, state.range(0));
  if (!world.Ready(state)) return;
  const char* name = state.range(1) != 0 ? "File5000" : "Absent";
  world.Find(name);
  for (auto _ : state)
    benchmark::DoNotOptimize(world.Find(name));
  world.Finish(state);
}
BENCHMARK(BM_FindResource)->ArgsProduct({{0, 1, 10, 50}, {0, 1}});

// 10^4 entries of 1 KB stored, each found once, and removed again.
void BM_Store(benchmark::State& state) {
  SearchWorld world(0, 1);
  if (!world.Ready(state)) return;
  const std::string bytes(1024, 'b');
  const auto owner = reinterpret_cast<uintptr_t>(world.hosted_.Client());
  const char* description = world.descriptions_.front().c_str();
  for (auto _ : state) {
    for (uint32_t id = 0; id < 10000; ++id)
      world.suite_->StoreResourceData(description, kVersion, owner, id, bytes.data(), 1024);
    for (uint32_t id = 0; id < 10000; ++id) {
      ZEKResourceLocation location{};
      benchmark::DoNotOptimize(world.suite_->FindResource(
          world.hosted_.Client(), kFormat, static_cast<int32_t>(id), nullptr, &location));
    }
    for (uint32_t id = 0; id < 10000; ++id)
      world.suite_->RemoveResourceData(description, kVersion, owner, id);
  }
  world.Finish(state);
}
BENCHMARK(BM_Store)->Unit(benchmark::kMillisecond);

}  // namespace
