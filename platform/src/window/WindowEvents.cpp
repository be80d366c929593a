#include "window/WindowEvents.h"

#include "events/Dispatch.h"

namespace window {

WindowEvent::WindowEvent(OpaqueWindowPtr& window, UInt32 kind)
    : ScopedEvent(kEventClassWindow, kind), window_(&window) {
  Set(kEventParamDirectObject, typeWindowRef, static_cast<WindowRef>(&window));
}

OSStatus WindowEvent::Send() {
  if (!IsLive(window_)) return eventNotHandledErr;
  return events::Send(get(), *window_->target);
}

OSStatus SendWindowEvent(OpaqueWindowPtr& window, UInt32 kind) {
  return WindowEvent(window, kind).Send();
}

}  // namespace window
