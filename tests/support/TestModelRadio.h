// A model radio button as the platform kinds are one: turned on, it turns off the other members
// of its radio group, or its neighbours in none; destroyed, it leaves its group. The hook runs
// whenever it is turned off.
#pragma once

#include <functional>

#include "TestModelItem.h"
#include "model/dialogs/RadioGroupMember.h"

class TestModelRadio : public TestModelItem, public RadioGroupMember {
 public:
  explicit TestModelRadio(const ZEKItemFactory::Arguments& arguments) : TestModelItem(arguments) {}
  ~TestModelRadio() override {
    BeginDestroy();
    LeaveRadioGroup();
  }
  static ZEKItem* Make(const ZEKItemFactory::Arguments& arguments) {
    return new TestModelRadio(arguments);
  }

  void SetFloatValue(float value) override {
    TestModelItem::SetFloatValue(value);
    if (value != 0.0f) {
      TurnOffOtherRadios(*this);
    } else if (onTurnedOff) {
      onTurnedOff();
    }
  }
  ZEKRadioButtonProtocol* GetRadioGroup() override { return this; }
  void SetRadioOn(bool on) override { SetBooleanValue(on); }
  bool IsRadioOn() override { return GetBooleanValue(); }
  // On without turning anything off.
  void StoreOn() { StoreFloatValue(1.0f); }

  std::function<void()> onTurnedOff;
};
