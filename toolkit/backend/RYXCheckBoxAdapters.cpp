/*
 * Presents toolkit check boxes as booleans over a control value that is off, on or mixed. The text
 * variant uses mixed for an unknown value: going unknown saves the boolean, and becoming known
 * writes it back.
 */
#include "toolkit/backend/RYXCheckBoxAdapters.h"

namespace ZEKSpace {
namespace {

constexpr int16_t kOff = 0;
constexpr int16_t kOn = 1;
constexpr int16_t kMixed = 2;

}  // namespace

int16_t CheckBoxAdapter::GetCheckValue() const {
  int16_t value = kOff;
  GetControl().GetValue(value);
  return value;
}

void CheckBoxAdapter::SetCheckValue(int16_t value) {
  GetControl().SetValue(value);
}

void CheckBoxAdapter::SetBooleanValue(bool value) {
  SetCheckValue(value ? kOn : kOff);
}

bool CheckBoxAdapter::GetBooleanValue() {
  return GetCheckValue() == kOn;
}

void TextCheckBoxAdapter::SetKnown(bool known) {
  SetKnownCheckState(known);
}

bool TextCheckBoxAdapter::IsKnown() {
  return IsCheckStateKnown();
}

void TextCheckBoxAdapter::SetKnownCheckState(bool known) {
  // Without this check a second SetKnown(false) would read the mixed box as false and overwrite
  // the saved value.
  if (known == IsCheckStateKnown()) return;
  if (known) {
    SetCheckValue(savedValue_ ? kOn : kOff);
  } else {
    savedValue_ = GetBooleanValue();
    SetCheckValue(kMixed);
  }
}

bool TextCheckBoxAdapter::IsCheckStateKnown() {
  return GetCheckValue() != kMixed;
}

}  // namespace ZEKSpace
