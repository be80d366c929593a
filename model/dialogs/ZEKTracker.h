#pragma once

#include <cstdint>

#include <zek/zek_types.h>

#include "handles/VerifiableHandle.h"
#include "model/dialogs/TrackerActions.h"

class ZEKBase;
class ZEKVirtualBase;

// The record of one mouse or keyboard action, handed to track procedures as a ZEKTrackerRef (the
// tracker's own address). The platform tracker, a subclass, fills the record for every event it
// dispatches to a dialog and steps it: each step serves the timers, synthesises entering and
// leaving while the button is down, keeps the rollover look and the tool tips, and lets the
// tracked object, or its dialog, track the action. Making a tracker makes it the current one.
//
// Slots of the interface: 3 GetMousePoint, 4 Step, 5 RecordEvent, 6 LeaveObject,
// 7 EndTracking, 8 TranslateModifiers, 9 SetToolTipDialog.
class ZEKTracker : public ZEKSpace::TrackerHandle {
 public:
  ZEKTracker();
  ~ZEKTracker() override;

  // The mouse now, local to the tracked object; unchanged without one.
  virtual void GetMousePoint(ZEKPoint& point) = 0;
  virtual void Step();
  // Ends any tracking of another object, then records the event and tracks what the object's
  // HandleMouseDown answers.
  virtual void RecordEvent(ZEKVirtualBase* object, int32_t action, ZEKPoint point,
                           uint32_t modifiers, uint32_t time) = 0;
  // Steps a leave when forced or when the point is outside the object, then ends the tracking.
  virtual void LeaveObject(ZEKPoint point, uint32_t modifiers, uint32_t time, bool force);
  // Reset, then "ZEK User Changed Notifier" to the former object when a track changed it.
  virtual void EndTracking() = 0;
  virtual uint32_t TranslateModifiers(uint32_t platformModifiers) = 0;
  // The dialog whose items show their tool tips at once; null clears it.
  virtual void SetToolTipDialog(ZEKBase* dialog);

  ZEKVirtualBase* GetObject() const { return object_; }
  ZEKVirtualBase* GetSavedObject() const { return savedObject_; }
  void SetSavedObject(ZEKVirtualBase* object) { savedObject_ = object; }
  int32_t GetAction() const { return action_; }
  bool TestAction(int32_t action) const { return action_ == action; }
  uint32_t GetModifiers() const { return modifiers_; }
  bool TestModifiers(uint32_t bits) const { return (modifiers_ & bits) == bits; }
  ZEKPoint GetPoint() const { return point_; }
  void SetPoint(ZEKPoint point) { point_ = point; }
  ZEKPoint GetScreenPoint() const { return screenPoint_; }
  uint32_t GetTime() const { return time_; }
  uint8_t GetMouseState() const { return mouseState_; }
  // Mouse state 1: a press or a drag holds the button down.
  bool IsButtonHeld() const { return mouseState_ == 1; }
  // Mouse state 0: hovers, and the steps after a release.
  bool IsButtonReleased() const { return mouseState_ == 0; }
  // Set only while the platform tracker steps a mouse-down action.
  bool GetHoldFlag() const { return mouseDownStep_; }
  uint16_t GetVirtualKey() const { return virtualKey_; }
  uint16_t GetCharacter() const { return character_; }
  bool IsAborted() const { return aborted_; }
  bool IsChanged() const { return changed_; }
  // The tracked object changed: the end of the tracking sends "ZEK User Changed Notifier".
  void SetChanged() { changed_ = true; }
  bool IsInside() const { return inside_; }
  // Kept for the list layer, which tracks entries inside their list item.
  bool IsInsideEntry() const { return entryInside_; }
  void SetEntryInside(bool inside) { entryInside_ = inside; }
  // Steps once as the action, then puts the action being stepped back: the list layer's steps of
  // an entry's edge crossings. PutBackAction restores an action it stepped past otherwise.
  void StepOnceAs(int32_t action);
  void PutBackAction(int32_t action) { action_ = action; }
  bool IsTipShown() const { return tipShown_; }
  uint32_t GetTipTimerID() const { return tipTimerID_; }

  // With an object: marks the tracking to end and leaves the context a mouse-down track holds.
  void Abort();
  // Clears the record for the next tracking; the saved object, the screen point, the key, the
  // character and the lead-byte state stay.
  void Reset();
  // A typed byte: action -15, or, under host option 0x100, the first byte of a two-byte
  // character held back (action none) and joined with the next.
  void PostCharacter(uint8_t byte, uint16_t virtualKey);
  // Without an object, a modal active dialog becomes the object.
  void TargetModalDialog(ZEKBase* activeDialog);
  // Saves the point and makes the screen point local to the object; SetPoint puts it back.
  ZEKPoint LocalizePoint(const ZEKVirtualBase& object);

  // Tool tips and the rollover look, once per step.
  void UpdateToolTip();
  void UpdateRollover();

  // Adds the double-click or the triple-click bit to the modifier word; null is ignored.
  static void AddDoubleClick(uint32_t* modifiers);
  static void AddTripleClick(uint32_t* modifiers);

  static ZEKTracker* GetCurrent() { return current_; }
  static ZEKBase* GetRolloverItem() { return rollover_; }
  // Picture buttons that follow the mouse themselves name (or clear) the rollover item.
  static void SetRolloverItem(ZEKBase* item) { rollover_ = item; }
  static ZEKBase* GetToolTipDialog() { return toolTipDialog_; }
  // The object is being destroyed: the current tracker stops tracking it without telling it.
  static void DetachObject(ZEKVirtualBase* object);
  // As DetachObject, and the object is no longer the rollover item or the tool-tip dialog.
  static void ForgetObject(ZEKBase* object);

 protected:
  // The platform tracker fills the record.
  void SetObject(ZEKVirtualBase* object) { object_ = object; }
  void SetAction(int32_t action) { action_ = action; }
  void SetModifiers(uint32_t modifiers) { modifiers_ = modifiers; }
  void SetPoints(ZEKPoint local, ZEKPoint screen) {
    point_ = local;
    screenPoint_ = screen;
  }
  void SetTime(uint32_t time) { time_ = time; }
  void SetMouseState(uint8_t state) { mouseState_ = state; }
  void SetMouseDownStep(bool step) { mouseDownStep_ = step; }
  void SetAborted() { aborted_ = true; }

 private:
  friend unsigned char ToolTipShowProc(void* owner, uint32_t id);
  friend unsigned char ToolTipHideProc(void* owner, uint32_t id);
  friend void ToolTipAbortProc(void* owner, uint32_t id, int32_t action);

  // Steps the leave and the enter of the button held across the object's edge.
  void StepEdgeCrossings();
  void StepAs(int32_t action, bool inside);
  // The object tracks the action, or its dialog does when the object's mask or state refuses it.
  void TrackAction();
  // Hides the object's tool tip, or cancels the pending one.
  void EndToolTip();

  ZEKVirtualBase* object_ = nullptr;
  ZEKVirtualBase* savedObject_ = nullptr;
  int32_t action_ = TrackerAction::kNone;
  uint32_t modifiers_ = 0;
  ZEKPoint point_{};
  ZEKPoint screenPoint_{};
  uint32_t time_ = 0;
  bool aborted_ = false;
  bool changed_ = false;
  // Counts the resets, so that a track during which its tracking ended (a nested event loop
  // ran the release and then tracked the object afresh) does not count for the new one.
  uint32_t trackings_ = 0;
  bool mouseDownStep_ = false;
  bool inside_ = true;
  bool entryInside_ = false;
  bool tipShown_ = false;
  uint8_t mouseState_ = 0;
  uint32_t tipTimerID_ = 0;
  uint16_t virtualKey_ = 0;
  uint16_t character_ = 0;
  bool leadByte_ = false;
  ZEKTracker* previous_;

  static inline ZEKTracker* current_ = nullptr;
  static inline ZEKBase* rollover_ = nullptr;
  static inline ZEKBase* toolTipDialog_ = nullptr;
};

// The current tracker, or null.
inline ZEKTracker* GetCurrentTracker() {
  return ZEKTracker::GetCurrent();
}
// The current tracker's local point becomes point; nothing without a tracker.
void SetCurrentTrackerPoint(ZEKPoint point);
// Hands the current tracker to another object: saved = its local point, which becomes its screen
// point made local to the object. Without a tracker saved is left alone.
void LocalizeTrackerPoint(ZEKPoint& saved, const ZEKVirtualBase& object);
