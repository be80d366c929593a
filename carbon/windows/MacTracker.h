#pragma once

#include <cstdint>

#include <mac/Events.h>
#include <zek/zek_types.h>

#include "model/dialogs/TickClock.h"
#include "model/dialogs/ZEKTracker.h"

class ZEKDialog;
class ZEKItem;

// The one tracker of the platform dialogs: it turns the classic event records the dispatcher
// feeds it into tracker actions, modifier bits, points and times for the object they concern
// (the item under the mouse, the tracked item, the focus item, the active modal dialog), finds
// double and triple clicks, reports modifier, space and tab keys as presses and releases, and
// follows the mouse over items. While it tracks an object it holds one use of the idle timer.
class MacTracker final : public ZEKTracker {
 public:
  MacTracker() = default;
  ~MacTracker() override;

  // ZEKTracker.
  void GetMousePoint(ZEKPoint& point) override;
  void RecordEvent(ZEKVirtualBase* object, int32_t action, ZEKPoint point, uint32_t modifiers,
                   uint32_t time) override;
  void EndTracking() override;
  uint32_t TranslateModifiers(uint32_t platformModifiers) override;
  // TranslateModifiers without the button, which is left unread.
  uint32_t TranslateKeyModifiers(uint32_t platformModifiers);

  bool HoldsIdleTimer() const { return holdsIdleTimer_; }

 private:
  friend void TrackModifierKeys(MacTracker& tracker, const EventRecord& event);
  friend void TrackMouseEvent(MacTracker& tracker, ZEKDialog* dialog, const EventRecord& event);
  friend void TrackMouseAction(MacTracker& tracker, uint16_t what, ZEKPoint point,
                               uint32_t modifiers, uint32_t time);
  friend bool TrackKeyEvent(MacTracker& tracker, ZEKDialog* dialog, ZEKItem* focus,
                            const EventRecord& event);
  friend bool IsDoubleClick(MacTracker& tracker, uint32_t time, Point point,
                            const ZEKVirtualBase* object);
  friend bool RecordClick(MacTracker& tracker, uint32_t time, Point point,
                          const ZEKVirtualBase* object);
  friend void ResetDoubleClickState(MacTracker& tracker);
  friend void TakeCurrentModifiers(MacTracker& tracker);
  friend class KeyEventScope;

  // Takes the idle timer's use when an object is tracked and gives it back when none is; only
  // taking it can throw.
  void SyncIdleTimerHold();

  // Only compared, never followed.
  uint32_t lastClickTime_ = 0;
  Point lastClickPoint_{};
  const ZEKVirtualBase* lastClickItem_ = nullptr;
  const ZEKVirtualBase* hoverObject_ = nullptr;
  uint32_t downModifiers_ = 0;
  bool holdsIdleTimer_ = false;
};

// The current tracker when it is the platform one, else null.
MacTracker* GetCurrentMacTracker();

// Called for every event first: the modifier keys, space and tab as presses and releases.
void TrackModifierKeys(MacTracker& tracker, const EventRecord& event);
// Mouse, null and other events with the dialog under the mouse (null for none).
void TrackMouseEvent(MacTracker& tracker, ZEKDialog* dialog, const EventRecord& event);
// A mouse-down, mouse-up or null event on the tracked object at its local point.
void TrackMouseAction(MacTracker& tracker, uint16_t what, ZEKPoint point, uint32_t modifiers,
                      uint32_t time);
// A key-down, key-up or auto-key event for the focus item, else the dialog; true when a track
// procedure handled it. The tracked object and the record are as before afterwards.
bool TrackKeyEvent(MacTracker& tracker, ZEKDialog* dialog, ZEKItem* focus,
                   const EventRecord& event);

// Double clicks: within the double-click time of the last recorded click on the same object and
// less than 5 pixels (across plus down) from it. IsDoubleClick records the click's point and
// object, RecordClick (a triple click after a double one) its time too.
bool IsDoubleClick(MacTracker& tracker, uint32_t time, Point point, const ZEKVirtualBase* object);
bool RecordClick(MacTracker& tracker, uint32_t time, Point point, const ZEKVirtualBase* object);
void ResetDoubleClickState(MacTracker& tracker);
// The record's modifiers become the keys held now.
void TakeCurrentModifiers(MacTracker& tracker);

// The tracker's key code of a virtual key: fixed codes for the editing, function and keypad
// keys, else the character the keyboard layout gives it, letters in upper case; 0 beyond 127.
uint16_t VirtualKeyToKeyCode(uint16_t virtualKey);
// Modifier bits of the keys held now: Command 64, Shift 32, Caps Lock 4096, Option 128,
// Control 256, Space 512, Tab 1024, reported only while no other key is down; 4 for the button.
uint32_t GetCurrentModifiers();

// Carbon event time in seconds as ticks.
constexpr uint32_t EventTimeToTicks(EventTime time) {
  return static_cast<uint32_t>(time * 60);
}
// The mouse in global coordinates, read in the current port.
Point GetGlobalMouse();
