/*
 * Builds a push button by adopting the platform part from PushButtonImp::Create.
 */
#include "toolkit/controls/ryx_PushButton.h"

namespace RYX {

PushButton::PushButton(Item* parent, const Rect& bounds, const WideString& title)
    : TitledItem(parent) {
  Adopt(PushButtonImp::Create(parent, bounds, title));
}

}  // namespace RYX
