#pragma once

class RadioGroup;

// What a radio button offers the radio group it belongs to: its group link and its value. Both
// radio-button kinds mix it in as a second base.
class ZEKRadioButtonProtocol {
 public:
  virtual ~ZEKRadioButtonProtocol() = default;

  virtual bool IsInRadioGroup() const = 0;
  // The group the button belongs to, or null.
  virtual RadioGroup* GetRadioGroupLink() const = 0;
  // Records the group only; the group keeps its members itself.
  virtual void SetRadioGroupLink(RadioGroup* group) = 0;
  // The button's boolean value.
  virtual void SetRadioOn(bool on) = 0;
  virtual bool IsRadioOn() = 0;
};
