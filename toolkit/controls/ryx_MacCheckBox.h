#pragma once

#include "toolkit/controls/ryx_CheckBoxImp.h"
#include "toolkit/controls/ryx_MacTitledControl.h"

namespace RYX {

// A check box on Carbon, toggled by the platform when clicked.
class MacCheckBox final : public MacTitledControl<CheckBoxImp> {
 public:
  MacCheckBox(MacItem& parent, const Rect& bounds, const WideString& title);

  void SetMode(bool) override {}
  void SetValue(int16_t value) override;
  void GetValue(int16_t& value) const override;
};

}  // namespace RYX
