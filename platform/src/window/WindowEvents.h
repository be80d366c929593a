// 'wind' events the window manager sends to a window's target, with the window as direct object.
#pragma once

#include "events/CarbonEvent.h"
#include "window/WindowRecord.h"

namespace window {

class WindowEvent : public events::ScopedEvent {
 public:
  WindowEvent(OpaqueWindowPtr& window, UInt32 kind);
  // Through the window's handlers, class handler and standard handler, then the application's.
  // A window disposed before the event goes out gets nothing: eventNotHandledErr.
  OSStatus Send();

 private:
  OpaqueWindowPtr* window_;
};

// Sends a window event without parameters.
OSStatus SendWindowEvent(OpaqueWindowPtr& window, UInt32 kind);

}  // namespace window
