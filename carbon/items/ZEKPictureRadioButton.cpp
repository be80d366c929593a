/*
 * Makes the picture button act at the press instead of the release. A non-zero value stored
 * through SetFloatValue also turns off the other radios, so clicks and values set by code follow
 * one path. The inherited pressed flag does not follow the mouse here; it serves the toggling
 * style as a memory.
 */
#include "carbon/items/ZEKPictureRadioButton.h"

#include "frame/Geometry.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKTracker.h"

ZEKPictureRadioButton::ZEKPictureRadioButton(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds,
                                             InitProc initProc, uintptr_t userData,
                                             uint32_t options)
    : ZEKPicturePushButton(dialog, id, bounds, initProc, userData, options) {
  SetItemType(kTypeName);
}

ZEKPictureRadioButton::~ZEKPictureRadioButton() {
  BeginDestroy();
  // Otherwise the group could still reach a member that no longer exists.
  LeaveRadioGroup();
}

bool ZEKPictureRadioButton::DefaultTrack(ZEKTracker* tracker) {
  if (tracker == nullptr || !tracker->TestAction(TrackerAction::kMouseDown)) return false;
  if (ZEKGeometry::IsPointInRect(tracker->GetPoint(), GetLocalRect())) {
    const bool toggles = (GetItemStyle() & kTogglesStyle) != 0;
    // With style bit 0x2 the first press finds the flag clear, turns the value on and sets the
    // flag; the second finds it set and clears both.
    if (IsPressed() && toggles) {
      SetBooleanValue(false);
      SetPressed(false);
    } else {
      // The pressed flag of a toggling button remembers that a press turned it on.
      const bool remember = toggles && !IsPressed();
      SetBooleanValue(true);
      if (remember) SetPressed(true);
    }
  }
  RedrawNow();
  return true;
}

void ZEKPictureRadioButton::SetFloatValue(float value) {
  ZEKPicturePushButton::SetFloatValue(value);
  // A 0 must not start this: the others get a 0 when they are turned off, and each would turn this
  // button off in return.
  if (value != 0.0f) TurnOffOtherRadios(*this);
}
