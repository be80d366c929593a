/*
 * Implements the check box on a Carbon control, which itself stores the value, so no copy is kept
 * here.
 */
#include "toolkit/controls/ryx_MacCheckBox.h"

#include <stdexcept>

#include "toolkit/core/ryx_CFStringHolder.h"

namespace RYX {

std::unique_ptr<CheckBoxImp> CheckBoxImp::Create(Item* parent, const Rect& bounds,
                                                 const WideString& title) {
  return std::make_unique<MacCheckBox>(MacItem::PeerOf(parent), bounds, title);
}

MacCheckBox::MacCheckBox(MacItem& parent, const Rect& bounds, const WideString& title)
    : MacTitledControl(parent) {
  CreateControl(parent.GetWindowRef(), ParentToWindowRect(bounds),
                [&](WindowRef window, const Rect* at, ControlRef* control) {
                  // The temporary string holder lives until the create call returns, which is as
                  // long as the title is needed.
                  return CreateCheckBoxControl(window, at, CFStringHolder(title).Get(),
                                               kControlCheckBoxUncheckedValue, true, control);
                });
}

void MacCheckBox::SetValue(int16_t value) {
  // Accepts 0 to 2; -1 or 3 throws before the control is touched, so the old value stays.
  if (value < kControlCheckBoxUncheckedValue || value > kControlCheckBoxMixedValue) {
    throw std::runtime_error("invalid argument");
  }
  SetControlValue(GetControl(), value);
}

void MacCheckBox::GetValue(int16_t& value) const {
  value = GetControlValue(GetControl());
}

}  // namespace RYX
