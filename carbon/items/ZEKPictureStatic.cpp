/*
 * Shows a picture centred in the item and leaves clicks and notifiers to the LabelClick helpers.
 * Drawing picks the picture and its state from the visible and enabled flags, and clears the area
 * first when there is a picture to draw.
 */
#include "carbon/items/ZEKPictureStatic.h"

#include "carbon/items/LabelClick.h"
#include "model/drawing/ZEKDrawer.h"

namespace {

constexpr ZEKIconState kNormalState = 0;
constexpr ZEKIconState kDisabledState = 2;

// A missing picture leaves the area as it is.
void DrawCentered(ZEKDrawer& drawer, ZEKIcon* icon, ZEKIconState state) {
  if (icon == nullptr) return;
  const ZEKRect bounds = drawer.GetBoundsRect();
  drawer.ClearRect(bounds);
  drawer.DrawIconCentered(icon, bounds, state);
}

}  // namespace

ZEKPictureStatic::ZEKPictureStatic(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds,
                                   InitProc initProc, uintptr_t userData, uint32_t options)
    : ZEKEdgeItem(dialog, id, kTypeName, bounds, initProc, userData, options) {}

ZEKPictureStatic::~ZEKPictureStatic() {
  BeginDestroy();
}

void ZEKPictureStatic::Enable(bool enable) {
  // An unchanged state returns early, so a cursor or tip setting made elsewhere is not
  // overwritten.
  if (IsEnabled() == enable) return;
  SetTipEnabled(enable);
  ZEKBase::Enable(enable);
  SetCursorID(0, enable ? kCursorEnabledHand : kArrowCursor);
}

void ZEKPictureStatic::DefaultDraw(ZEKDrawer* drawer) {
  if (drawer != nullptr) {
    if (!IsVisible()) {
      drawer->ClearRect(drawer->GetBoundsRect());
    } else if (IsEnabled()) {
      DrawCentered(*drawer, GetDrawablePicture(PictureKind::kNormal), kNormalState);
    } else if (ZEKIcon* disabled = GetDrawablePicture(PictureKind::kDisabled)) {
      // This picture already has the disabled look, so it is drawn in the normal state; dimming is
      // left to the fallback below.
      DrawCentered(*drawer, disabled, kNormalState);
    } else {
      DrawCentered(*drawer, GetDrawablePicture(PictureKind::kNormal), kDisabledState);
    }
  }
  // Stands outside the null test, so the update mark also goes when there is no drawer or the item
  // is hidden.
  ClearNeedsUpdate();
}

bool ZEKPictureStatic::DefaultTrack(ZEKTracker* tracker) {
  return LabelClick::Track(tracker);
}

void ZEKPictureStatic::DefaultNotify(ZEKNotifier* notifier) {
  LabelClick::Notify(*this, notifier);
}
