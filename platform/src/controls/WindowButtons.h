// The default and cancel buttons of windows, and the keys that press them.
#pragma once

#include "controls/ControlRecord.h"

namespace controls {

// The default of a 'text' 2 event reaching a window: a Return or Enter key presses the default
// button, an Escape or Command-period key the cancel button, when the button is shown and enabled;
// eventNotHandledErr for any other key, and without such a button.
OSStatus PressButtonForKey(OpaqueWindowPtr& window, EventRef text);

}  // namespace controls
