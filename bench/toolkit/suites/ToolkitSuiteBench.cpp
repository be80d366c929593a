// Toolkit suite calls as a client plug-in makes them through the host: a verified call among
// 10^2 to 10^5 live objects, hit and refused, beside the same toolkit operation called directly;
// walking every child by index; adding and removing many event procedures; destroying a pane of
// many children; a megabyte title; making and destroying windows.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <ryx/RYXItemSuite.h>
#include <ryx/RYXPaneSuite.h>
#include <ryx/RYXVisualObjectSuite.h>
#include <ryx/RYXWindowSuite.h>

#include "ToolkitFakeItems.h"
#include "bench/support/HostedClient.h"
#include "toolkit/core/ryx_Item.h"
#include "toolkit/core/ryx_Window.h"

namespace {

constexpr ZEKRect kBounds{0, 0, 20, 20};

// The dialog manager and a client holding the item, visual-object, window and pane suites, with
// one window whose content pane holds a pane with children panes.
class LiveToolkit {
 public:
  explicit LiveToolkit(int64_t children) {
    items_ = Acquire<RYXItemSuite3>(RYX_ITEM_SUITE, 3);
    objects_ = Acquire<RYXVisualObjectSuite1>(RYX_VISUAL_OBJECT_SUITE, 1);
    windows_ = Acquire<RYXWindowSuite3>(RYX_WINDOW_SUITE, 3);
    panes_ = Acquire<RYXPaneSuite2>(RYX_PANE_SUITE, 2);
    if (!Acquired()) return;
    windows_->GetIDs(windowKeys_.data(), RYX_ID_SET, sizeof windowKeys_);
    items_->GetIDs(itemKeys_.data(), RYX_ID_SET, sizeof itemKeys_);
    objects_->GetIDs(objectKeys_.data(), RYX_ID_SET, sizeof objectKeys_);
    windows_->Create(&window_, windowKeys_[4], 1, 0);
    RYXItemRef content = nullptr;
    windows_->GetContentPane(window_, &content);
    parent_ = NewPane(content);
    for (int64_t i = 0; i < children; ++i)
      NewPane(parent_);
  }

  bool Ready(benchmark::State& state) {
    if (Acquired() && parent_ != nullptr) return true;
    state.SkipWithError("suites or window unavailable");
    return false;
  }

  void Finish(benchmark::State& state) {
    if (window_ != nullptr) windows_->Destroy(window_);
    for (const auto& [name, version] : held_)
      hosted_.Release(name, version);
    if (const std::string failure = hosted_.ShutDown(); !failure.empty())
      state.SkipWithError(failure.c_str());
  }

  RYXItemRef NewPane(RYXItemRef parent) const {
    RYXPaneRef pane = nullptr;
    panes_->Create(parent, &kBounds, &pane);
    return reinterpret_cast<RYXItemRef>(pane);
  }

  const RYXItemSuite3& Items() const { return *items_; }
  const RYXVisualObjectSuite1& Objects() const { return *objects_; }
  const RYXWindowSuite3& Windows() const { return *windows_; }
  const RYXPaneSuite2& Panes() const { return *panes_; }
  RYXWindowRef Window() const { return window_; }
  const RYXIdentifier* DocumentStyle() const { return windowKeys_[4]; }
  const RYXIdentifier* Title() const { return objectKeys_[0]; }
  // Builds the window's focus chain now, so destruction meets an up-to-date one.
  void BringChainUpToDate() const {
    reinterpret_cast<RYX::Item*>(parent_)->GetWindow()->GetFocusChain(true);
  }
  RYXItemRef Parent() const { return parent_; }
  const RYXIdentifier* BoundsInParent() const { return itemKeys_[0]; }

 private:
  template <typename Suite>
  const Suite* Acquire(const char* name, int32_t version) {
    const Suite* suite = hosted_.Acquire<Suite>(name, version);
    if (suite != nullptr) held_.emplace_back(name, version);
    return suite;
  }
  bool Acquired() const { return held_.size() == 4; }

  bench_support::HostedClient hosted_;
  std::vector<std::pair<const char*, int32_t>> held_;
  const RYXItemSuite3* items_ = nullptr;
  const RYXVisualObjectSuite1* objects_ = nullptr;
  const RYXWindowSuite3* windows_ = nullptr;
  const RYXPaneSuite2* panes_ = nullptr;
  std::array<const RYXIdentifier*, 5> windowKeys_{};
  std::array<const RYXIdentifier*, 2> itemKeys_{};
  std::array<const RYXIdentifier*, 1> objectKeys_{};
  RYXWindowRef window_ = nullptr;
  RYXItemRef parent_ = nullptr;
};

// The calls compared, each through the suite and straight to the toolkit object.
enum Call : int64_t { kIsActive, kGetRect, kGetChildCount };

KXErr CallSuite(const LiveToolkit& live, Call call, RYXItemRef item) {
  switch (call) {
    case kIsActive: {
      RYXBool active = 0;
      return live.Items().IsActive(item, &active);
    }
    case kGetRect: {
      ZEKRect rect{};
      return live.Objects().GetRect(reinterpret_cast<RYXVisualObjectRef>(item),
                                    live.BoundsInParent(), &rect);
    }
    default: {
      uint32_t count = 0;
      return live.Items().GetChildCount(item, &count);
    }
  }
}

// Visual objects without a platform part, so that the live set holds many.
std::vector<std::unique_ptr<FakeItem>> Population(int64_t count) {
  std::vector<std::unique_ptr<FakeItem>> items;
  for (int64_t i = 0; i < count; ++i)
    items.push_back(std::make_unique<FakeItem>(nullptr, ""));
  return items;
}

// Arguments: the call, the other live objects, and whether the handle is a live one.
void BM_VerifiedCall(benchmark::State& state) {
  const auto call = static_cast<Call>(state.range(0));
  LiveToolkit live(0);
  if (!live.Ready(state)) return live.Finish(state);
  const auto others = Population(state.range(1));
  alignas(16) std::array<void*, 8> foreign{};
  const RYXItemRef item = state.range(2) != 0
                              ? live.Parent()
                              : static_cast<RYXItemRef>(static_cast<void*>(foreign.data()));
  for (auto _ : state)
    benchmark::DoNotOptimize(CallSuite(live, call, item));
  live.Finish(state);
}
BENCHMARK(BM_VerifiedCall)
    ->ArgNames({"call", "objects", "live"})
    ->ArgsProduct({{kIsActive, kGetRect, kGetChildCount}, {100, 10000, 100000}, {1, 0}});

// The same operations as virtual calls on the toolkit object.
void BM_DirectCall(benchmark::State& state) {
  const auto call = static_cast<Call>(state.range(0));
  LiveToolkit live(100);
  if (!live.Ready(state)) return live.Finish(state);
  RYX::Item* item =
      reinterpret_cast<RYX::Item*>(reinterpret_cast<RYX::VisualObject*>(live.Parent()));
  const RYX::ID key = *reinterpret_cast<const RYX::ID*>(live.BoundsInParent());
  for (auto _ : state) {
    benchmark::DoNotOptimize(item);
    if (call == kIsActive) {
      benchmark::DoNotOptimize(item->IsActive());
    } else if (call == kGetRect) {
      Rect rect{};
      item->GetRect(key, rect);
      benchmark::DoNotOptimize(rect);
    } else {
      benchmark::DoNotOptimize(item->CountChildren());
    }
  }
  live.Finish(state);
}
BENCHMARK(BM_DirectCall)->ArgName("call")->DenseRange(kIsActive, kGetChildCount);

// Every child by index: linear in the children in all.
void BM_GetChildAtAll(benchmark::State& state) {
  LiveToolkit live(state.range(0));
  if (!live.Ready(state)) return live.Finish(state);
  const auto children = static_cast<uint32_t>(state.range(0));
  for (auto _ : state) {
    for (uint32_t i = 0; i < children; ++i) {
      RYXItemRef child = nullptr;
      live.Items().GetChildAt(live.Parent(), i, &child);
      benchmark::DoNotOptimize(child);
    }
  }
  state.SetComplexityN(state.range(0));
  live.Finish(state);
}
BENCHMARK(BM_GetChildAtAll)->Arg(1000)->Arg(10000)->Complexity();

int32_t Ignore(RYXEventRef, uintptr_t) {
  return 0;
}

// Adding n procedures to one item, then removing them oldest first.
void BM_AddRemoveHandlers(benchmark::State& state) {
  LiveToolkit live(0);
  if (!live.Ready(state)) return live.Finish(state);
  std::vector<uint32_t> tokens(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    for (uint32_t& token : tokens)
      live.Items().AddEventHandler(live.Parent(), 5, &Ignore, 0, &token);
    for (uint32_t token : tokens)
      live.Items().RemoveEventHandler(live.Parent(), token);
  }
  state.SetComplexityN(state.range(0));
  live.Finish(state);
}
BENCHMARK(BM_AddRemoveHandlers)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

// Destroying a pane of n children while the window's focus chain is up to date: each child leaves
// the chain as it goes.
void BM_DestroyPaneOfChildren(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    LiveToolkit live(state.range(0));
    if (!live.Ready(state)) return live.Finish(state);
    live.BringChainUpToDate();
    RYXPaneRef pane = nullptr;
    live.Panes().FromItem(live.Parent(), &pane);
    state.ResumeTiming();
    live.Panes().Destroy(pane);
    state.PauseTiming();
    live.Finish(state);
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DestroyPaneOfChildren)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// A window title of a megabyte of UTF-16, set and read back.
void BM_MegabyteTitle(benchmark::State& state) {
  LiveToolkit live(0);
  if (!live.Ready(state)) return live.Finish(state);
  const std::u16string title(std::size_t{1} << 19, u'x');
  std::u16string back(title.size() + 1, u'\0');
  const auto object = reinterpret_cast<RYXVisualObjectRef>(live.Window());
  for (auto _ : state) {
    live.Objects().SetText(object, live.Title(), title.c_str());
    live.Objects().GetText(object, live.Title(), static_cast<uint32_t>(back.size()), back.data());
  }
  live.Finish(state);
}
BENCHMARK(BM_MegabyteTitle)->Unit(benchmark::kMillisecond);

// Making and destroying a document window.
void BM_WindowCreateDestroy(benchmark::State& state) {
  LiveToolkit live(0);
  if (!live.Ready(state)) return live.Finish(state);
  for (auto _ : state) {
    RYXWindowRef window = nullptr;
    live.Windows().Create(&window, live.DocumentStyle(), 1, 0);
    live.Windows().Destroy(window);
  }
  live.Finish(state);
}
BENCHMARK(BM_WindowCreateDestroy);

}  // namespace
