// The Control Manager: each window has a root control that embeds the others.
#pragma once

#include "mac/MacWindows.h"

// Gives idle time to the window's controls that ask for it.
void IdleControls(WindowRef inWindow);
