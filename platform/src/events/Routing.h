// The event dispatcher target: its standard handler sends mouse events to the window under the
// mouse (a move over a window's content after 'wind' 40 to it), keyboard, text and command events
// to the user-focus window, window events to their window, and the rest to the application. A
// window's own chain ends in the application.
#pragma once

#include "events/EventRecords.h"

namespace events {

// Made at first use.
OpaqueEventTargetRef& DispatcherTarget();

// Sends an event along the user-focus chain: the user-focus window, then the application.
OSStatus SendToUserFocus(EventRef event);

// The application target's standard handler: raw key downs and repeats become 'text' 2 events
// ('tske' the raw event, 'tstx' its characters) sent along the user-focus chain.
OSStatus StandardApplicationBehaviour(void* owner, EventHandlerCallRef call, EventRef event);

}  // namespace events
