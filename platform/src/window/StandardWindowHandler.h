// The standard handler of window targets.
#pragma once

#include "mac/CarbonEvents.h"

namespace window {

// 'wind' 1 update: BeginUpdate, 'wind' 2, EndUpdate. 'wind' 2 draw content: the update area is
// erased to the background and the controls are drawn.
// 'mous' 1: the click in this window by FindWindow's part. An inactive window is asked 7 first
// ('clac': 1 activate, 2 handle, 3 both; by default 2 for floating classes, else 1). Content sends
// 37, drag 32, grow 33, close TrackGoAway then 72, zoom TrackBox then 75, the rest of the frame
// 42; each carries the window, 'mloc', 'kmod' and 'ccnt'. Defaults: 32 DragWindow, 33 a resize
// track within the window's resize limits, 72 DisposeWindow; 37 FindControl and 'cntl' 13 to the
// control hit, 75 and 42 nothing.
// 'text' 2: the key of a default or cancel button presses it (see controls/WindowButtons.h).
// Anything else passes on.
OSStatus StandardWindowBehaviour(void* window, EventHandlerCallRef call, EventRef event);

}  // namespace window
