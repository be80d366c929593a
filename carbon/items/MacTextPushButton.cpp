/*
 * Wraps a Carbon push button and keeps its default state in step with the dialog. DefaultInit has
 * to create the control first, as SetDefault does nothing without one, and then marks the button
 * whose id is the dialog's default. isDefault_ holds the last state applied, so only a change
 * causes redrawing.
 */
#include "carbon/items/MacTextPushButton.h"

#include "carbon/windows/MacRect.h"
#include "frame/Geometry.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKDialog.h"

namespace {

constexpr int32_t kDefaultRingMargin = 8;

OSStatus MakePushButton(WindowRef window, const Rect& bounds, CFStringRef title,
                        ControlRef* control) {
  return CreatePushButtonControl(window, &bounds, title, control);
}

}  // namespace

MacTextPushButton::MacTextPushButton(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds,
                                     InitProc initProc, uintptr_t userData, uint32_t options)
    : MacControl(dialog, id, ZEKItemType::kTextPushButton, bounds, initProc, userData, options) {}

MacTextPushButton::~MacTextPushButton() {
  BeginDestroy();
}

KXErr MacTextPushButton::DefaultInit() {
  const KXErr result = CreateControl(&MakePushButton);
  if (result != 0) return result;
  if (GetParentDialog()->GetDefaultItemID() == GetID()) SetDefault(true);
  return 0;
}

void MacTextPushButton::SetDefault(bool on) {
  if (GetControl() == nullptr) return;
  const Boolean flag = on;
  SetControlData(GetControl(), kControlNoPart, kControlPushButtonDefaultTag, sizeof flag, &flag);
  if (on && !isDefault_) {
    isDefault_ = true;
    Invalidate();
  } else if (!on && isDefault_) {
    // Hiding and showing again erases the ring's area and draws the button without it.
    const bool visible = IsVisible();
    if (visible) Show(false);
    isDefault_ = false;
    if (visible) Show(true);
  }
}

Rect MacTextPushButton::GetStructureBounds() const {
  Rect bounds = MacControl::GetStructureBounds();
  // A weakly linked function is null on systems that lack it. The negative inset then grows each
  // side by 8 for the ring: 20 to 90 becomes 12 to 98.
  if (GetControlRegion == nullptr) {
    bounds = ToMacRect(ZEKGeometry::InsetRect(ToZEKRect(bounds), -kDefaultRingMargin));
  }
  return bounds;
}
