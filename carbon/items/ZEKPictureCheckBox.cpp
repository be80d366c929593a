/*
 * Turns the picture push button into a check box by replacing how it tracks the mouse. While the
 * button is held, just the pressed flag follows the point; the value flips once, at a release
 * inside. Moves with the button up drive the rollover look.
 */
#include "carbon/items/ZEKPictureCheckBox.h"

#include "frame/Geometry.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKTracker.h"

ZEKPictureCheckBox::ZEKPictureCheckBox(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds,
                                       InitProc initProc, uintptr_t userData, uint32_t options)
    : ZEKPicturePushButton(dialog, id, bounds, initProc, userData, options) {
  // The base constructor has set the push button's type name, so it is replaced here.
  SetItemType(kTypeName);
}

ZEKPictureCheckBox::~ZEKPictureCheckBox() {
  BeginDestroy();
}

bool ZEKPictureCheckBox::DefaultTrack(ZEKTracker* tracker) {
  if (tracker == nullptr) return false;
  if (IsHeldPress(*tracker)) {
    // FollowPress answers true when the point crosses the edge, so a drag that stays on one side
    // does not redraw.
    if (FollowPress(*tracker)) RedrawNow();
    return false;
  }
  switch (tracker->GetAction()) {
    case TrackerAction::kMouseUp: {
      // Dragging out clears the pressed flag, so a release after that is no click and leaves the
      // value as it was.
      if (!IsPressed()) return false;
      // Cleared before the redraw, so that the button is then drawn by its value alone.
      SetPressed(false);
      const bool clicked = ZEKGeometry::IsPointInRect(tracker->GetPoint(), GetLocalRect());
      if (clicked) SetBooleanValue(!GetBooleanValue());
      // The pressed look goes even when the release is outside.
      RedrawNow();
      return clicked;
    }
    case TrackerAction::kMove:
    case TrackerAction::kEnter:
      if (!IsRolloverTracking()) return false;
      FollowRollover(tracker->GetPoint());
      RedrawNow();
      return false;
    case TrackerAction::kLeave:
      if (!IsRolloverTracking()) return false;
      EndRollover();
      RedrawNow();
      return false;
    default:
      return false;
  }
}

ZEKIcon* ZEKPictureCheckBox::GetUnknownPicture() {
  return GetPictureIcon(PictureKind::kDisabled);
}
