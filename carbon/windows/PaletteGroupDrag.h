#pragma once

#include <functional>

#include <mac/MacWindows.h>

// Dragging a tabbed palette drags its whole dock: the window and the front window of every
// further tab group of its dock are put in one window group that moves together for the length
// of drag (which runs the platform drag), and taken out of it afterwards, also when drag throws.
// A window without a record, or alone in its dock, is dragged alone.
void DragWithPaletteDock(WindowRef window, const std::function<void()>& drag);
