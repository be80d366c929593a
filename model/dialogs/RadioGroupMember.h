#pragma once

#include "model/dialogs/ZEKRadioButtonProtocol.h"

class ZEKItem;

// The radio-group link both radio-button kinds keep, and what they do with it: a button turned
// on turns off the other members of its group, or its neighbours in the item order when it is in
// none; a button being destroyed leaves its group.
class RadioGroupMember : public ZEKRadioButtonProtocol {
 public:
  bool IsInRadioGroup() const final { return group_ != nullptr; }
  RadioGroup* GetRadioGroupLink() const final { return group_; }
  void SetRadioGroupLink(RadioGroup* group) final { group_ = group; }

 protected:
  RadioGroupMember() = default;
  ~RadioGroupMember() override = default;

  // After button (this one) was turned on.
  void TurnOffOtherRadios(ZEKItem& button);
  // From the button's destructor.
  void LeaveRadioGroup();

 private:
  RadioGroup* group_ = nullptr;
};
