#pragma once

#include <cstdint>

#include "toolkit/core/ryx_ID.h"
#include "toolkit/core/ryx_WideString.h"

namespace RYX {

// The text interface of items and windows that carry a text, with the meaning of the visual
// object's operations of the same names.
class TextProtocol {
 public:
  virtual ~TextProtocol() = default;
  virtual void SetText(ID key, const WideString& text) = 0;
  virtual void SetFontStyle(uint32_t index) = 0;
  virtual void GetText(ID key, WideString& text) const = 0;
  virtual bool HasText(ID key) const = 0;
};

}  // namespace RYX
