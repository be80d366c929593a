// A platform tracker for tests: it records and ends trackings as the platform tracker does, and
// plays events the way the platform's dispatcher does: the timer table is served first, then the
// event is recorded and stepped.
#pragma once

#include <cstdint>

#include "model/dialogs/TimerTable.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKBase.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"

class TestTracker final : public ZEKTracker {
 public:
  void GetMousePoint(ZEKPoint& point) override {
    if (GetObject() != nullptr) point = GetPoint();
  }

  void RecordEvent(ZEKVirtualBase* object, int32_t action, ZEKPoint point, uint32_t modifiers,
                   uint32_t time) override {
    if (GetObject() != nullptr) LeaveObject(point, modifiers, time, GetObject() != object);
    SetAction(action);
    SetModifiers(modifiers);
    SetTime(time);
    SetPoints(point, ScreenOf(*object, point));
    SetObject(object->HandleMouseDown(this));
    if (GetObject() != nullptr) GetObject()->UpdateCursor();
  }

  void EndTracking() override {
    ZEKVirtualBase* object = GetObject();
    const bool changed = IsChanged();
    Reset();
    if (changed && object != nullptr) object->SendNotify(kUserChangedNotifier);
  }

  uint32_t TranslateModifiers(uint32_t platformModifiers) override { return platformModifiers; }

  // Events at a point local to the object tracked (or to be tracked).
  void Press(ZEKVirtualBase& object, ZEKPoint local, uint32_t time, uint32_t modifiers = 0) {
    Serve(time);
    RecordEvent(&object, TrackerAction::kMouseDown, local, modifiers | TrackerModifier::kButton,
                time);
    SetMouseState(1);
    SetMouseDownStep(true);
    Step();
    SetMouseDownStep(false);
  }
  void Drag(ZEKPoint local, uint32_t time) { Continue(TrackerAction::kDrag, local, time); }
  void Release(ZEKPoint local, uint32_t time) {
    Continue(TrackerAction::kMouseUp, local, time);
    SetMouseState(0);
    SetAborted();
  }
  // The mouse over an object with the button up: entering it when it is not tracked yet.
  void Hover(ZEKVirtualBase& object, ZEKPoint local, uint32_t time) {
    if (GetObject() == &object && !IsAborted()) {
      Continue(TrackerAction::kMove, local, time);
      return;
    }
    Serve(time);
    RecordEvent(&object, TrackerAction::kEnter, local, 0, time);
    Step();
  }
  // Any other action on the tracked object, an idle event with none.
  void Act(int32_t action, uint32_t time) { Continue(action, GetPoint(), time); }
  void Type(uint8_t byte, uint16_t virtualKey, uint32_t time) {
    Serve(time);
    PostCharacter(byte, virtualKey);
    SetTime(time);
    Step();
  }

  // The record as a platform tracker fills it, for tests that step by hand.
  using ZEKTracker::SetAction;
  using ZEKTracker::SetMouseState;
  using ZEKTracker::SetObject;
  using ZEKTracker::SetPoints;
  using ZEKTracker::SetTime;

 private:
  static ZEKPoint ScreenOf(ZEKVirtualBase& object, ZEKPoint local) {
    const auto [item, dialog] = GetItemAndDialogOf(object);
    ZEKBase* edge = item != nullptr ? item : dialog;
    if (edge != nullptr) edge->LocalToScreenPoint(local);
    return local;
  }
  void Serve(uint32_t time) { TimerTable::RunTimers(this, false, time); }
  void Continue(int32_t action, ZEKPoint local, uint32_t time) {
    Serve(time);
    SetAction(action);
    SetTime(time);
    if (GetObject() != nullptr) SetPoints(local, ScreenOf(*GetObject(), local));
    Step();
  }
};
