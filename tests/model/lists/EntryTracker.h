// A tracker whose record a test fills by hand, to hand one click or key straight to an entry.
#pragma once

#include <cstdint>

#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKTracker.h"

class EntryTracker final : public ZEKTracker {
 public:
  void GetMousePoint(ZEKPoint& point) override { point = GetPoint(); }
  // A recorded event goes to the object set with RecordsTo, as a list item hands the event to
  // the row under the point; to nothing without one.
  void RecordEvent(ZEKVirtualBase*, int32_t action, ZEKPoint point, uint32_t modifiers,
                   uint32_t time) override {
    if (recordsTo_ == nullptr) return;
    SetObject(recordsTo_);
    SetAction(action);
    SetModifiers(modifiers);
    SetPoint(point);
    SetTime(time);
  }
  void RecordsTo(ZEKVirtualBase* object) { recordsTo_ = object; }
  void EndTracking() override { Reset(); }
  uint32_t TranslateModifiers(uint32_t modifiers) override { return modifiers; }

  using ZEKTracker::SetAction;
  using ZEKTracker::SetModifiers;
  using ZEKTracker::SetMouseState;
  using ZEKTracker::SetTime;

  // The object the tracker tracks, as the tracker's recording makes it.
  EntryTracker& On(ZEKVirtualBase* object) {
    SetObject(object);
    return *this;
  }

  EntryTracker& Click(uint32_t modifiers, ZEKPoint point = {}) {
    SetAction(TrackerAction::kMouseDown);
    SetModifiers(modifiers | TrackerModifier::kButton);
    SetPoint(point);
    SetMouseState(1);
    return *this;
  }
  EntryTracker& Key(uint16_t virtualKey, uint8_t character = 0, uint32_t modifiers = 0) {
    PostCharacter(character, virtualKey);
    SetModifiers(modifiers);
    return *this;
  }

 private:
  ZEKVirtualBase* recordsTo_ = nullptr;
};
