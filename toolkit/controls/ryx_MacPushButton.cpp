#include "toolkit/controls/ryx_MacPushButton.h"

#include "toolkit/core/ryx_CFStringHolder.h"
#include "toolkit/core/ryx_MacError.h"

namespace RYX {

std::unique_ptr<PushButtonImp> PushButtonImp::Create(Item* parent, const Rect& bounds,
                                                     const WideString& title) {
  return std::make_unique<MacPushButton>(MacItem::PeerOf(parent), bounds, title);
}

MacPushButton::MacPushButton(MacItem& parent, const Rect& bounds, const WideString& title)
    : MacTitledControl(parent) {
  const Rect inWindow = ParentToWindowRect(bounds);
  ControlRef control = nullptr;
  CheckMacError(CreatePushButtonControl(parent.GetWindowRef(), &inWindow,
                                        CFStringHolder(title).Get(), &control));
  AttachControl(control);
}

}  // namespace RYX
