#pragma once

#include <cstdint>

#include "carbon/items/MacControl.h"
#include "model/dialogs/RadioGroupMember.h"

// "ZEK Text Radio Button Type": the platform radio button. Turning one on turns off the other
// members of its radio group, or, in none, its neighbours of the same type in the dialog's item
// order; a click turns it on, or toggles it when its item style has bit 2.
class MacTextRadioButton : public MacControl, public RadioGroupMember {
 public:
  static constexpr int32_t kTogglesStyle = 2;

  MacTextRadioButton(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                     uintptr_t userData, uint32_t options);
  ~MacTextRadioButton() override;

  KXErr DefaultInit() override;
  void SetFloatValue(float value) override;
  void ApplyClick(bool applied) override;
  ZEKRadioButtonProtocol* GetRadioGroup() override { return this; }

  // ZEKRadioButtonProtocol.
  void SetRadioOn(bool on) override { SetBooleanValue(on); }
  bool IsRadioOn() override { return GetBooleanValue(); }
};
