// The tracking loops of window frames: they sample the script's mouse one polling call at a time
// while the button is held.
#pragma once

#include "window/WindowRecord.h"

namespace window {

// GrowWindow within the window's resize limits, then 'wind' 26 ('attr' 2|4, handlers may rewrite
// 'crct'), SizeWindow and 'wind' 27; nothing when the size stays.
void ResizeTrack(OpaqueWindowPtr& window, Point start);

}  // namespace window
