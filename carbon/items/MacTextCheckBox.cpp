/*
 * Adds an unknown state, shown as the mixed mark, to a platform check box. Giving the item a value
 * makes it known, and a click turns an unknown box on and toggles a known one.
 */
#include "carbon/items/MacTextCheckBox.h"

#include <mac/MacErrors.h>

#include "frame/ZEKContext.h"

namespace {

constexpr int32_t kAppearanceMixedValue = kControlCheckBoxMixedValue;
constexpr int32_t kClassicMixedValue = -1;

// The status is not looked at: a box that was not made is told by the missing control.
OSStatus MakeCheckBox(WindowRef window, const Rect& bounds, CFStringRef title,
                      ControlRef* control) {
  CreateCheckBoxControl(window, &bounds, title, kControlCheckBoxUncheckedValue, false, control);
  return noErr;
}

}  // namespace

MacTextCheckBox::MacTextCheckBox(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds,
                                 InitProc initProc, uintptr_t userData, uint32_t options)
    : MacControl(dialog, id, kTypeName, bounds, initProc, userData, options) {}

MacTextCheckBox::~MacTextCheckBox() {
  BeginDestroy();
}

KXErr MacTextCheckBox::DefaultInit() {
  const KXErr result = CreateControl(&MakeCheckBox);
  if (result == 0) UseSmallSizeForSmallFont();
  return result;
}

void MacTextCheckBox::SetFloatValue(float value) {
  // Becoming known rewrites the old value, so it must happen before the new one is stored.
  SetKnown(true);
  MacControl::SetFloatValue(value);
}

void MacTextCheckBox::SetKnown(bool known) {
  if (known == IsKnown()) return;
  if (known) {
    MacControl::SetKnown(true);
    // Through a different value, so that the control is written again.
    const float value = GetFloatValue();
    // The control still shows the mixed mark while the item holds its old value, so setting that
    // value again might look like no change.
    MacControl::SetFloatValue(-1.0f);
    MacControl::SetFloatValue(value);
    return;
  }
  MacControl::SetKnown(false);
  const ZEKContext* context = ZEKContext::Get();
  // Only the control is written, so the item keeps its value for when it becomes known again.
  SetControlValueSafe(context != nullptr && context->GetAppearanceFlag() ? kAppearanceMixedValue
                                                                         : kClassicMixedValue);
}

void MacTextCheckBox::ApplyClick(bool applied) {
  if (!applied) return;
  SetBooleanValue(IsKnown() ? !GetBooleanValue() : true);
}
