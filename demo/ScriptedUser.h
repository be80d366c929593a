// What the demo's scripted user does to the windows of the C clients' sessions.
#pragma once

#include <mac/MacWindows.h>

// Key codes the scripted user presses.
constexpr UInt16 kReturnKey = 0x24;
constexpr UInt16 kEscapeKey = 0x35;
// A user's pause before each action, and the time a dialog gets to appear and draw.
constexpr UInt32 kUserPause = 200;

// Appends a click on the window's control with that title, after a user's pause, and says so;
// nothing when there is none.
void ClickTitled(WindowRef window, const char* title);

// Appends a press of the named key after a user's pause, and says so.
void PressKey(const char* name, UInt16 key);

// Writes the window's picture to out/<name> and says so; false when it was not written.
bool TakePicture(WindowRef window, const char* name);
