#pragma once

#include "toolkit/controls/ryx_MacTitledControl.h"
#include "toolkit/controls/ryx_PushButtonImp.h"

namespace RYX {

// A push button on Carbon.
class MacPushButton final : public MacTitledControl<PushButtonImp> {
 public:
  MacPushButton(MacItem& parent, const Rect& bounds, const WideString& title);
};

}  // namespace RYX
