// The one front-to-back list of windows and what follows a change of it: visible regions,
// exposure and the activation of the front non-floating visible window.
#pragma once

#include "window/WindowRecord.h"

namespace window {

// Just behind the last window of a higher rank (taken out of the list first when it is in it).
void MoveToFrontOfRank(OpaqueWindowPtr& window);
void RemoveFromOrder(OpaqueWindowPtr& window);

// After a change of order or visibility: every visible region, the exposure of what was
// uncovered, then activation.
void Restack();
// A window that becomes the front non-floating visible window activates; the one active before
// deactivates first.
void UpdateActivation();
// The active flag and the hilite follow; 'wind' 5 or 6 goes to the window when the flag changes.
void SetActive(OpaqueWindowPtr& window, bool active);

}  // namespace window
