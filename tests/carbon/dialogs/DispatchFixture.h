// Dialogs with items that take the focus, spy on keys and record button presses, for the tests of
// the event dispatcher and the window handlers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <mac/Events.h>

#include "DialogFixture.h"
#include "TestModelItem.h"
#include "carbon/dialogs/ButtonPress.h"
#include "carbon/dialogs/DialogContext.h"
#include "carbon/dialogs/LastEventRecord.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKTracker.h"

// Takes the focus when asked (unless it refuses to give it up), logs every record it tracks and
// every press. Made under a test type; tests retype it as a push button.
class SpyItem : public TestModelItem, public ButtonPress {
 public:
  static constexpr const char* kType = "ZEK Dispatch Spy Type";
  static constexpr uint32_t kFocusMask = 0x80000000;
  using TestModelItem::TestModelItem;
  static ZEKItem* Make(const ZEKItemFactory::Arguments& a) { return new SpyItem(a); }

  bool Track(ZEKTracker* tracker) override {
    const EventRecord& record = GetLastEventRecord();
    tracked.push_back({record.what, record.message, tracker->GetAction()});
    if (throwOnTrack) throw std::runtime_error("track failed");
    return handles;
  }
  int32_t Activate(bool activate) override {
    if (!activate && refuses) return 1;
    return TestModelItem::Activate(activate);
  }
  void SimulateClick(uint16_t virtualKey) override { presses.push_back(virtualKey); }

  struct Tracked {
    uint16_t what;
    uintptr_t message;
    int32_t action;
  };
  std::vector<Tracked> tracked;
  std::vector<uint16_t> presses;
  bool handles = true;
  bool refuses = false;
  bool throwOnTrack = false;
};

class DispatchFixture : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    ZEKItemFactory::Model().Register(SpyItem::kType, &SpyItem::Make);
  }
  void TearDown() override {
    ZEKDialog::SetActiveDialog(nullptr);
    DialogFixture::TearDown();
  }

  // A dialog made active in the model with its focus cleared.
  RecordingMacDialog* Active(int32_t style) {
    RecordingMacDialog* dialog = New(style);
    ZEKDialog::SetActiveDialog(dialog);
    dialog->SetFocusItem(nullptr);
    dialog->notifiers.clear();
    return dialog;
  }
  static SpyItem* AddSpy(ZEKDialog& dialog, int32_t id, uint32_t mask = 0) {
    const int16_t top = static_cast<int16_t>(10 + 20 * id);
    auto* item = static_cast<SpyItem*>(dialog.CreateItem(
        id, SpyItem::kType, {top, 10, static_cast<int16_t>(top + 15), 90}, {}, 0, 0));
    item->SetMask(item->GetMask() | mask);
    return item;
  }
  // A focusable item: it takes the focus and Tab visits it.
  static SpyItem* AddField(ZEKDialog& dialog, int32_t id) {
    SpyItem* item = AddSpy(dialog, id, SpyItem::kFocusMask);
    item->SetTextItem(true);
    item->SetEditFlag(true);
    return item;
  }
  static SpyItem* AddButton(ZEKDialog& dialog, int32_t id, const char* title) {
    SpyItem* item = AddSpy(dialog, id);
    item->SetItemType(ZEKItemType::kTextPushButton);
    item->SetText(ZEKString(title));
    return item;
  }
  static EventRecord Key(EventKind what, uint8_t virtualKey, uint8_t character,
                         uint16_t modifiers = 0) {
    return {what,
            static_cast<uintptr_t>(character | (virtualKey << 8)),
            TickCount(),
            {0, 0},
            modifiers};
  }
  // Dialogs without a resource start at (10, 10): their title bars would lie under the menu bar.
  static void BelowTheMenuBar(ZEKDialog& dialog) {
    MoveWindow(dialog.GetWindowRef(), 100, 100, false);
  }
  static Point Center(const Rect& r) {
    return {static_cast<int16_t>((r.top + r.bottom) / 2),
            static_cast<int16_t>((r.left + r.right) / 2)};
  }
  static Rect RegionBoundsOf(WindowRef window, WindowRegionCode code) {
    RgnHandle region = NewRgn();
    GetWindowRegion(window, code, region);
    Rect bounds{};
    GetRegionBounds(region, &bounds);
    DisposeRgn(region);
    return bounds;
  }
};
