/*
 * Forwards check box calls to the platform part, which the constructor creates and adopts before
 * any method can reach it through GetImp().
 */
#include "toolkit/controls/ryx_CheckBox.h"

namespace RYX {

CheckBox::CheckBox(Item* parent, const Rect& bounds, const WideString& title) : TitledItem(parent) {
  Adopt(CheckBoxImp::Create(parent, bounds, title));
}

void CheckBox::SetValue(int16_t value) {
  GetImp().SetValue(value);
}

void CheckBox::GetValue(int16_t& value) const {
  GetImp().GetValue(value);
}

void CheckBox::SetMode(bool mode) {
  GetImp().SetMode(mode);
}

}  // namespace RYX
