/*
 * Runs a momentary button: while the mouse button is held, the pressed flag and the value follow
 * whether the point is inside, and a release while pressed is the click that turns both off. The
 * flag is kept apart from the value so that derived buttons can reuse the press and rollover
 * helpers with their own rule for the value. The rollover state lives in two places, the item's
 * own flag and the tracker's one rollover item, which are changed together.
 */
#include "carbon/items/ZEKPicturePushButton.h"

#include "frame/Geometry.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/lists/ZEKIcon.h"

namespace {

using PictureKind = ZEKItem::PictureKind;

constexpr uint32_t kPressedEdgeColor = 10;
constexpr uint32_t kPressedFaceColor = 9;
constexpr uint32_t kPressedPictureColor = 14;

}  // namespace

ZEKPicturePushButton::ZEKPicturePushButton(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds,
                                           InitProc initProc, uintptr_t userData, uint32_t options)
    : ZEKEdgeItem(dialog, id, kTypeName, bounds, initProc, userData, options) {
  SetCursorID(0, kCursorEnabledHand);
}

ZEKPicturePushButton::~ZEKPicturePushButton() {
  BeginDestroy();
}

void ZEKPicturePushButton::Enable(bool enable) {
  // A call that changes nothing is not passed on to the base.
  if (IsEnabled() != enable) ZEKBase::Enable(enable);
}

bool ZEKPicturePushButton::DefaultTrack(ZEKTracker* tracker) {
  if (tracker == nullptr) return false;
  if (IsHeldPress(*tracker)) {
    if (FollowPress(*tracker)) {
      // The value goes with the flag: 1 while the point is inside, 0 after a drag out, 1 again
      // after a drag back in.
      SetBooleanValue(pressed_);
      RedrawNow();
    }
    return false;
  }
  // A release after the point was dragged out finds the flag cleared and does not count as a
  // click.
  if (!tracker->TestAction(TrackerAction::kMouseUp) || !pressed_) return false;
  pressed_ = false;
  SetBooleanValue(false);
  RedrawNow();
  if (IsRolloverTracking()) FollowRollover(tracker->GetPoint());
  return true;
}

void ZEKPicturePushButton::SetFloatValue(float value) {
  // Done before the comparison, so that writing 0 over a stored 0 still resets the flag.
  if (value == 0.0f) pressed_ = false;
  if (value != GetFloatValue()) {
    StoreFloatValue(value);
    Invalidate();
  }
  SetKnown(true);
}

ZEKIcon* ZEKPicturePushButton::GetUnknownPicture() {
  return GetPictureIcon(PictureKind::kNormal);
}

void ZEKPicturePushButton::DrawPressed(ZEKDrawer& drawer, ZEKRect& face) {
  drawer.SetColor(kPressedEdgeColor);
  // The sum is made in 64 bits, so a coordinate at the top of the 32-bit range does not overflow
  // before MakeRect gets it.
  drawer.DrawRect(ZEKGeometry::MakeRect(face.left, face.top, face.right, int64_t{face.top} + 1));
  drawer.DrawRect(ZEKGeometry::MakeRect(face.left, face.top, int64_t{face.left} + 1, face.bottom));
  // Only the top left corner moves in, which keeps the two edge lines out of the fill.
  face =
      ZEKGeometry::MakeRect(int64_t{face.left} + 1, int64_t{face.top} + 1, face.right, face.bottom);
  drawer.SetColor(kPressedFaceColor);
  drawer.FillRect(face);
  // Odd sizes grow by one, so the picture centres on whole pixels.
  const int64_t width = int64_t{face.right} - face.left;
  const int64_t height = int64_t{face.bottom} - face.top;
  // A face from 10 to 30 starts at 11 after the edge line and is 19 wide; 19 % 2 = 1 moves its
  // right side to 31, which makes it 20 wide. From 10 to 31 it is already 20 wide and stays.
  face =
      ZEKGeometry::MakeRect(face.left, face.top, face.right + width % 2, face.bottom + height % 2);
  if (ZEKIcon* rollover = IsRollover() ? GetDrawablePicture(PictureKind::kRollover) : nullptr) {
    drawer.DrawIconCentered(rollover, face, 0);
  } else {
    drawer.SetColor(kPressedPictureColor);
    ZEKIcon* selected = GetDrawablePicture(PictureKind::kSelected);
    drawer.DrawIconCentered(
        selected != nullptr ? selected : GetDrawablePicture(PictureKind::kNormal), face, 1);
  }
  // The colour and the clip are still set on the drawer when this returns, and the caller's
  // rectangle is by now the grown face.
  drawer.SetColor(kPressedFaceColor);
  drawer.ClipRect(face);
}

bool ZEKPicturePushButton::IsHeldPress(const ZEKTracker& tracker) {
  return (tracker.TestAction(TrackerAction::kMouseDown) ||
          tracker.TestAction(TrackerAction::kDrag)) &&
         tracker.TestModifiers(TrackerModifier::kButton);
}

void ZEKPicturePushButton::RedrawNow() {
  Invalidate();
  Update();
}

bool ZEKPicturePushButton::FollowPress(const ZEKTracker& tracker) {
  const bool inside = ZEKGeometry::IsPointInRect(tracker.GetPoint(), GetLocalRect());
  if (inside == pressed_) return false;
  pressed_ = inside;
  return true;
}

void ZEKPicturePushButton::FollowRollover(ZEKPoint point) {
  // A border of 2 does not count as inside: in an item 20 wide, the look starts between 2 and 18.
  if (!ZEKGeometry::IsPointInRect(point, ZEKGeometry::InsetRect(GetLocalRect(), 2))) {
    EndRollover();
    return;
  }
  SetRollover(true);
  if (ZEKTracker::GetRolloverItem() != this) ZEKTracker::SetRolloverItem(this);
}

void ZEKPicturePushButton::EndRollover() {
  SetRollover(false);
  // Cleared only while it is this item, so that a button that has taken over the rollover
  // meanwhile keeps it.
  if (ZEKTracker::GetRolloverItem() == this) ZEKTracker::SetRolloverItem(nullptr);
}

ZEKIcon* ZEKPicturePushButton::PressedPicture() {
  // The rollover picture goes before the selected one; a picture that cannot be drawn falls
  // through to the next choice.
  if (IsRollover()) {
    if (ZEKIcon* rollover = GetDrawablePicture(PictureKind::kRollover)) return rollover;
  }
  if (ZEKIcon* selected = GetDrawablePicture(PictureKind::kSelected)) return selected;
  return GetDrawablePicture(PictureKind::kNormal);
}

ZEKIcon* ZEKPicturePushButton::RaisedPicture(bool known) {
  if (IsRollover()) {
    if (ZEKIcon* rollover = GetDrawablePicture(PictureKind::kRollover)) return rollover;
  }
  if (!known) {
    ZEKIcon* unknown = GetUnknownPicture();
    // GetUnknownPicture may be overridden and may give a picture without an icon; the normal
    // picture then stands in.
    if (unknown != nullptr && unknown->HasIcon()) return unknown;
  }
  return GetDrawablePicture(PictureKind::kNormal);
}
