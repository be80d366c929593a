#pragma once

#include <cstdint>
#include <memory>

#include "toolkit/controls/ryx_TitledControlImp.h"

namespace RYX {

// The platform part of a check box.
class CheckBoxImp : public TitledControlImp {
 public:
  // A check box inside parent, at bounds in the parent's coordinates, off.
  static std::unique_ptr<CheckBoxImp> Create(Item* parent, const Rect& bounds,
                                             const WideString& title);

  virtual void SetMode(bool mode) = 0;
  // 0 off, 1 on, 2 mixed; any other value throws std::runtime_error "invalid argument" and
  // changes nothing.
  virtual void SetValue(int16_t value) = 0;
  virtual void GetValue(int16_t& value) const = 0;
};

}  // namespace RYX
