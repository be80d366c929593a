#pragma once

#include <memory>

#include "toolkit/controls/ryx_TitledControlImp.h"

namespace RYX {

// The platform part of a push button.
class PushButtonImp : public TitledControlImp {
 public:
  // A button inside parent, at bounds in the parent's coordinates.
  static std::unique_ptr<PushButtonImp> Create(Item* parent, const Rect& bounds,
                                               const WideString& title);
};

}  // namespace RYX
