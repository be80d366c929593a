/*
 * Creates the Carbon control for a push button; its text operations come from MacTitledControl.
 */
#include "toolkit/controls/ryx_MacPushButton.h"

#include "toolkit/core/ryx_CFStringHolder.h"

namespace RYX {

std::unique_ptr<PushButtonImp> PushButtonImp::Create(Item* parent, const Rect& bounds,
                                                     const WideString& title) {
  return std::make_unique<MacPushButton>(MacItem::PeerOf(parent), bounds, title);
}

MacPushButton::MacPushButton(MacItem& parent, const Rect& bounds, const WideString& title)
    : MacTitledControl(parent) {
  CreateControl(parent.GetWindowRef(), ParentToWindowRect(bounds),
                [&](WindowRef window, const Rect* at, ControlRef* control) {
                  // The string holder is a temporary that lasts through the create call, so the
                  // title reference stays valid while Carbon reads it.
                  return CreatePushButtonControl(window, at, CFStringHolder(title).Get(), control);
                });
}

}  // namespace RYX
