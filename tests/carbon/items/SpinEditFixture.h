// Spin edits and their kinds in a shown, active platform dialog on a system version chosen before
// the start, pressed through the test tracker on the virtual clock.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <TestTracker.h>
#include <gtest/gtest.h>
#include <sim/Clock.h>
#include <sim/System.h>

#include "carbon/items/ZEKSpinEditPopup.h"
#include "model/dialogs/TickClock.h"
#include "tests/carbon/dialogs/DialogFixture.h"

class SpinEditFixture : public DialogFixture {
 protected:
  static constexpr ZEKRect kBounds{10, 10, 30, 110};

  void StartAt(uint32_t systemVersion) {
    sim::SetSystemVersion(static_cast<SInt32>(systemVersion));
    StartWith();
    SendStarted();
    dialog_ = New(kDocumentStyle);
    dialog_->Show(true);
    dialog_->Activate(true);
    tracker_ = std::make_unique<TestTracker>();
    start_ = GetTickMilliseconds();
  }
  void BeforeFinish() override {
    tracker_.reset();
    DialogFixture::BeforeFinish();
  }

  ZEKSpinEditPopup* Make(const char* type, const ZEKRect& bounds = kBounds, int32_t id = 0,
                         uint32_t options = 0) {
    return dynamic_cast<ZEKSpinEditPopup*>(dialog_->CreateItem(id, type, bounds, {}, 0, options));
  }
  ZEKSpinEditPopup& SpinEdit(const ZEKRect& bounds = kBounds) {
    ZEKSpinEditPopup* spin = Make(ZEKSpinEdit::kTypeName, bounds);
    if (spin == nullptr) throw std::runtime_error("no spin edit");
    return *spin;
  }
  // The composite's notifiers the dialog heard, without the item id, and forgets them.
  std::vector<std::string> Heard(const ZEKItem& item) {
    std::vector<std::string> heard;
    const std::string prefix = std::to_string(item.GetID()) + " ";
    for (const std::string& n : dialog_->notifiers)
      if (n.rfind(prefix, 0) == 0) heard.push_back(n.substr(prefix.size()));
    dialog_->notifiers.clear();
    return heard;
  }

  // Times count from now on.
  void RestartClock() { start_ = GetTickMilliseconds(); }
  // The virtual clock moved on to ms after the start; the time events carry then.
  uint32_t At(uint32_t ms) {
    const uint32_t target = start_ + ms;
    const uint32_t now = GetTickMilliseconds();
    if (target > now) sim::Advance(uint64_t{target - now} * 1000);
    return GetTickMilliseconds();
  }

  RecordingMacDialog& dialog() { return *dialog_; }
  TestTracker& tracker() { return *tracker_; }

 private:
  RecordingMacDialog* dialog_ = nullptr;
  std::unique_ptr<TestTracker> tracker_;
  uint32_t start_ = 0;
};
