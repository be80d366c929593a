// The started dialog manager with its platform tracker, test dialogs at known screen places whose
// items and dialogs log every action their track procedures see, and classic event records to
// feed the tracker. Teardown checks that the idle timer is balanced again.
#pragma once

#include <cstdint>
#include <vector>

#include <TestModelDialog.h>
#include <TestModelItem.h>
#include <mac/Events.h>

#include "carbon/windows/IdleTimer.h"
#include "carbon/windows/MacTracker.h"
#include "model/dialogs/ZEKDialogList.h"
#include "tests/carbon/windows/ContextFixture.h"

class TrackerFixture : public ContextFixture {
 protected:
  static constexpr const char* kItemType = "Tracker Test Item Type";
  // Screen = local + (100, 100).
  static constexpr ZEKRect kDialogBounds{100, 100, 300, 400};

  struct Seen {
    int32_t id;  // 0 for a dialog
    int32_t action;
    uint32_t modifiers;
    uint16_t virtualKey;
  };

  void SetUp() override {
    ContextFixture::SetUp();
    Start();
    TestModelDialog::Install();
    static const bool registered = (TestModelItem::RegisterAs(kItemType), true);
    (void)registered;
    seen_.clear();
    ASSERT_NE(GetCurrentMacTracker(), nullptr);
  }

  void BeforeFinish() override {
    ZEKDialogList::Global().DeleteAll();
    EXPECT_FALSE(tracker().HoldsIdleTimer());
    EXPECT_EQ(GetIdleTimerUseCount(), 0);
    EXPECT_FALSE(IsIdleTimerInstalled());
    ContextFixture::BeforeFinish();
  }

  static MacTracker& tracker() { return *GetCurrentMacTracker(); }

  // A dialog of the style at kDialogBounds whose track procedure logs.
  TestModelDialog& NewDialog(int32_t style, uint32_t mask = kDefaultActionMask) {
    TestModelDialog& dialog = *TestModelDialog::New(client(), "Tracked", style);
    dialog.SetBoundsRect(kDialogBounds);
    dialog.SetTrackProc(&DialogTrack);
    dialog.SetMask(mask);
    return dialog;
  }
  // An item whose track procedure logs, at local bounds 10..30 down, 10..60 across by default.
  static ZEKItem& NewItem(ZEKDialog& dialog, int32_t id, uint32_t mask = kDefaultActionMask,
                          ZEKRect bounds = {10, 10, 30, 60}) {
    ZEKItem& item = *dialog.CreateItem(id, kItemType, bounds, {}, 0, 0);
    item.SetTrackProc(&ItemTrack);
    item.SetMask(mask);
    return item;
  }

  static EventRecord Event(uint16_t what, Point where, uint32_t ticks, uint16_t modifiers = 0,
                           uintptr_t message = 0) {
    return {what, message, ticks, where, modifiers};
  }
  static EventRecord Key(uint16_t what, uint8_t virtualKey, uint8_t character,
                         uint16_t modifiers = 0) {
    return {what, uintptr_t{virtualKey} << 8 | character, 0, {0, 0}, modifiers};
  }

  // What the object of that id saw (0 the dialog, which also sees what its items pass on).
  static std::vector<Seen> SeenBy(int32_t id) {
    std::vector<Seen> by;
    for (const Seen& seen : seen_) {
      if (seen.id == id) by.push_back(seen);
    }
    return by;
  }
  static std::vector<int32_t> Actions(int32_t id) {
    std::vector<int32_t> actions;
    for (const Seen& seen : SeenBy(id))
      actions.push_back(seen.action);
    return actions;
  }

  static inline std::vector<Seen> seen_;

 private:
  static void Log(int32_t id) {
    const MacTracker& t = tracker();
    seen_.push_back({id, t.GetAction(), t.GetModifiers(), t.GetVirtualKey()});
  }
  static unsigned char ItemTrack(ZEKItemRef, ZEKTrackerRef) {
    Log(tracker().GetObject()->GetItem()->GetID());
    return 0;
  }
  static unsigned char DialogTrack(ZEKDialogRef, ZEKTrackerRef) {
    Log(0);
    return 0;
  }
};
