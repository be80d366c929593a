#pragma once

#include <cstdint>

#include "toolkit/core/ryx_ControlImp.h"

namespace RYX {

// The platform part of a control that carries a title: the common operations and its text.
class TitledControlImp : public ControlImp {
 public:
  // "Text_VisualObjectTitle" only; InvalidID for other keys.
  virtual void SetText(ID key, const WideString& text) = 0;
  virtual void SetFontStyle(uint32_t index) = 0;
  virtual void GetText(ID key, WideString& text) const = 0;
  virtual bool HasText(ID key) const = 0;
};

}  // namespace RYX
