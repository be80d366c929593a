// A toolkit dialog made through the host with CreateRYXDialog, as a client plug-in makes one,
// with push buttons added through the dialog suite; for the back end's benchmarks.
#pragma once

#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKItemSuite.h>

#include "bench/support/HostedClient.h"

namespace bench_support {

class BenchDialog : public Tessel::NoCopy {
 public:
  static constexpr const char* kPushButton = "ZEK Text Push Button Type";
  static constexpr const char* kItemGroup = "ZEK Item Group Type";

  BenchDialog()
      : dialogs_(hosted_.Acquire<ZEKDialogSuite9>(ZEK_DIALOG_SUITE, 9)),
        items_(hosted_.Acquire<ZEKItemSuite10>(ZEK_ITEM_SUITE, 10)) {}

  // A new dialog in a document window, which does not block; no resource is read for it.
  ZEKDialogRef NewDialog() {
    return dialogs_->CreateRYXDialog(hosted_.Client(), "Bench", 0, 1, nullptr, 0, 0);
  }
  // count push buttons with ids firstID on, in the dialog or in group; the last one made.
  ZEKItemRef AddButtons(ZEKDialogRef dialog, int64_t count, int32_t firstID = 1,
                        ZEKItemRef group = nullptr) {
    constexpr ZEKRect kBounds{0, 0, 20, 60};
    ZEKItemRef item = nullptr;
    for (int64_t i = 0; i < count; ++i) {
      const auto id = static_cast<int32_t>(firstID + i);
      item =
          group != nullptr
              ? dialogs_->CreateItemInGroup(dialog, group, id, kPushButton, &kBounds, nullptr, 0, 0)
              : dialogs_->CreateItem(dialog, id, kPushButton, &kBounds, nullptr, 0, 0);
    }
    return item;
  }
  ZEKItemRef AddGroup(ZEKDialogRef dialog, int32_t id, ZEKItemRef parent = nullptr) {
    constexpr ZEKRect kBounds{0, 0, 200, 300};
    return parent != nullptr
               ? dialogs_->CreateItemInGroup(dialog, parent, id, kItemGroup, &kBounds, nullptr, 0,
                                             0)
               : dialogs_->CreateItem(dialog, id, kItemGroup, &kBounds, nullptr, 0, 0);
  }

  // False, with the benchmark skipped, when the suites or the dialog are missing.
  bool Ready(benchmark::State& state, ZEKDialogRef dialog) {
    if (dialogs_ != nullptr && items_ != nullptr && dialog != nullptr) return true;
    state.SkipWithError("no toolkit dialog");
    return false;
  }
  // Gives the suites back and shuts down; the benchmark is skipped on imbalance or misuse.
  void Finish(benchmark::State& state) {
    if (dialogs_ != nullptr) hosted_.Release(ZEK_DIALOG_SUITE, 9);
    if (items_ != nullptr) hosted_.Release(ZEK_ITEM_SUITE, 10);
    if (const std::string failure = hosted_.ShutDown(); !failure.empty())
      state.SkipWithError(failure.c_str());
  }

  const ZEKDialogSuite9& dialogs() const { return *dialogs_; }
  const ZEKItemSuite10& items() const { return *items_; }

 private:
  HostedClient hosted_;
  const ZEKDialogSuite9* dialogs_;
  const ZEKItemSuite10* items_;
};

}  // namespace bench_support
