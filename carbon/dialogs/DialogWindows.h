#pragma once

#include <mac/MacWindows.h>

// What the drawing layer asks of the platform dialog behind a window.

// True while the window's dialog redraws inside its update.
bool IsDialogWindowUpdating(WindowRef window);
