/*
 * Wraps the platform radio button control: a click is turned into a boolean value, and a float
 * value other than zero also turns off the other radios.
 */
#include "carbon/items/MacTextRadioButton.h"

#include "model/dialogs/ItemTypeNames.h"

namespace {

OSStatus MakeRadioButton(WindowRef window, const Rect& bounds, CFStringRef title,
                         ControlRef* control) {
  return CreateRadioButtonControl(window, &bounds, title, 0, false, control);
}

}  // namespace

MacTextRadioButton::MacTextRadioButton(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds,
                                       InitProc initProc, uintptr_t userData, uint32_t options)
    : MacControl(dialog, id, ZEKItemType::kTextRadioButton, bounds, initProc, userData, options) {}

MacTextRadioButton::~MacTextRadioButton() {
  BeginDestroy();
  LeaveRadioGroup();
}

KXErr MacTextRadioButton::DefaultInit() {
  const KXErr result = CreateControl(&MakeRadioButton);
  if (result == 0) UseSmallSizeForSmallFont();
  return result;
}

void MacTextRadioButton::SetFloatValue(float value) {
  MacControl::SetFloatValue(value);
  // Zero leaves the others alone, so a group can end up with none on.
  if (value != 0.0f) TurnOffOtherRadios(*this);
}

void MacTextRadioButton::ApplyClick(bool applied) {
  if (!applied) return;
  // With bit 2 set, a click on a lit button turns it off; otherwise it stays on.
  SetBooleanValue((GetItemStyle() & kTogglesStyle) != 0 ? !GetBooleanValue() : true);
}
