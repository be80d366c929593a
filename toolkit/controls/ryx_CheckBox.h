#pragma once

#include <cstdint>

#include "toolkit/controls/ryx_CheckBoxImp.h"
#include "toolkit/controls/ryx_TitledItem.h"

namespace RYX {

// A titled check box with three values: 0 off, 1 on, 2 mixed. A click toggles it (off to on, on
// and mixed to off) and raises kind 5.
class CheckBox : public TitledItem<CheckBoxImp> {
 public:
  // bounds in the parent's coordinates; the box starts off.
  CheckBox(Item* parent, const Rect& bounds, const WideString& title);

  // Any value but 0, 1 and 2 throws std::runtime_error "invalid argument" and changes nothing.
  void SetValue(int16_t value);
  void GetValue(int16_t& value) const;
  // The mode has no effect on this platform.
  virtual void SetMode(bool mode);
};

}  // namespace RYX
