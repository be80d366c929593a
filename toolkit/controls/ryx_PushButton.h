#pragma once

#include "toolkit/controls/ryx_PushButtonImp.h"
#include "toolkit/controls/ryx_TitledItem.h"

namespace RYX {

// A titled push button. Pressing it raises kind 5; a window may make it its default or cancel
// button.
class PushButton : public TitledItem<PushButtonImp> {
 public:
  // bounds in the parent's coordinates. A failed platform creation throws MacError and leaves
  // the parent as it was.
  PushButton(Item* parent, const Rect& bounds, const WideString& title);
};

}  // namespace RYX
