// What the demo's scripted user does to the windows of the C clients' sessions.
#pragma once

#include <mac/MacWindows.h>

// Appends a click on the window's control with that title, after a user's pause, and says so;
// nothing when there is none.
void ClickTitled(WindowRef window, const char* title);

// Writes the window's picture to out/<name> and says so; false when it was not written.
bool TakePicture(WindowRef window, const char* name);
