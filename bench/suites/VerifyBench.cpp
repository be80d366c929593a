// Handle verification with many live handles (hits and misses), registering and unregistering
// a handle among them, and the cost of a boundary scope when nothing is retired.
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "handles/BoundaryScope.h"
#include "handles/LiveHandles.h"
#include "handles/RefTargets.h"
#include "handles/RefusingItemTarget.h"
#include "handles/Verify.h"

namespace {

class Item final : public ZEKSpace::RefusingItemTarget {
 public:
  uintptr_t GetCallbackUserData() const override { return 0; }
  KXPluginRef GetCallbackPluginRef() const override { return nullptr; }
  uint32_t CreateCallbackTimer(uint32_t, uint32_t, ZEKTimerProc, ZEKTimerAbortProc) override {
    return 0;
  }
};

std::vector<std::unique_ptr<Item>> LiveItems(benchmark::State& state) {
  std::vector<std::unique_ptr<Item>> live(static_cast<size_t>(state.range(0)));
  for (auto& item : live)
    item = std::make_unique<Item>();
  return live;
}

void BM_VerifyLiveHandle(benchmark::State& state) {
  auto live = LiveItems(state);
  std::vector<ZEKItemRef> handles;
  for (auto& item : live)
    handles.push_back(ZEKSpace::HandleOf(item.get()));
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ZEKSpace::VerifyItemRef(handles[i]));
    i = (i + 7919) % handles.size();
  }
}
BENCHMARK(BM_VerifyLiveHandle)->RangeMultiplier(10)->Range(100, 100000);

// Aligned addresses that are no handle: each miss is a refused call.
void BM_VerifyUnknownHandle(benchmark::State& state) {
  auto live = LiveItems(state);
  std::vector<void*> foreign(512);
  size_t i = 0;
  for (auto _ : state) {
    auto handle = static_cast<ZEKItemRef>(static_cast<void*>(&foreign[i]));
    try {
      ZEKSpace::VerifyItemRef(handle);
    } catch (...) {
      benchmark::DoNotOptimize(handle);
    }
    i = (i + 1) % foreign.size();
  }
}
BENCHMARK(BM_VerifyUnknownHandle)->RangeMultiplier(10)->Range(100, 100000);

// What every handle object pays on creation and destruction.
void BM_RegisterUnregister(benchmark::State& state) {
  auto live = LiveItems(state);
  std::vector<void*> addresses(512);
  size_t i = 0;
  for (auto _ : state) {
    const void* address = &addresses[i];
    ZEKSpace::LiveHandles::Register(address, ZEKSpace::HandleKind::Item);
    ZEKSpace::LiveHandles::Unregister(address);
    i = (i + 1) % addresses.size();
  }
}
BENCHMARK(BM_RegisterUnregister)->RangeMultiplier(10)->Range(100, 100000);

void BM_BoundaryScopeNothingRetired(benchmark::State& state) {
  for (auto _ : state) {
    ZEKSpace::BoundaryScope scope;
    benchmark::DoNotOptimize(ZEKSpace::BoundaryScope::Depth());
  }
}
BENCHMARK(BM_BoundaryScopeNothingRetired);

}  // namespace
