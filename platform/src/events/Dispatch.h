// Dispatching an event along its chain: the handlers of a target newest first, its class handler,
// its standard handler, then the same for its containing target. Each handler gets a call
// reference that CallNextEventHandler continues from.
#pragma once

#include <vector>

#include "events/EventRecords.h"

namespace events {

struct Dispatch;

// The reference a handler is called with; alive only while the handler runs.
struct HandlerCall {
  Dispatch* dispatch;
  OpaqueEventTargetRef* target;  // the target whose handler runs
};

// Sends an event to a live target; the first answer other than eventNotHandledErr, or that.
OSStatus Send(EventRef event, OpaqueEventTargetRef& target);

}  // namespace events
