// The standard handler of window targets.
#pragma once

#include "mac/CarbonEvents.h"

namespace window {

// 'wind' 1 update: BeginUpdate, 'wind' 2, EndUpdate. 'wind' 2 draw content: the update area is
// erased to the background (the root control draws nothing yet). Anything else passes on.
OSStatus StandardWindowBehaviour(void* window, EventHandlerCallRef call, EventRef event);

}  // namespace window
