// A tracker that holds the key and modifiers the platform tracker would have read, for tests that
// hand keys straight to an item's default tracking.
#pragma once

#include <cstdint>

#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKTracker.h"

class KeyTracker final : public ZEKTracker {
 public:
  void GetMousePoint(ZEKPoint&) override {}
  void RecordEvent(ZEKVirtualBase*, int32_t, ZEKPoint, uint32_t, uint32_t) override {}
  void EndTracking() override { Reset(); }
  uint32_t TranslateModifiers(uint32_t modifiers) override { return modifiers; }

  void Key(uint16_t virtualKey, uint32_t modifiers) {
    PostCharacter(0x1E, virtualKey);
    SetModifiers(modifiers);
  }
  void TypeCharacter() { SetAction(TrackerAction::kCharacter); }
  void Idle() { SetAction(TrackerAction::kNone); }
};
