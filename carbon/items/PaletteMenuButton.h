#pragma once

#include <mac/MacWindows.h>

class ZEKTracker;

// The palette menu button: the dialog item -5 drawn at the right end of a tabbed palette's tab
// row, and the click on it.

// Places the item at the frame's right end (a square of the frame rectangle's height) and draws
// it into the current port, pressed or not, enabled when the window is hilited.
void DrawWindowMenuButton(WindowRef window, const Rect& frame, bool pressed);
// Draws the button into the frame port of the running system (none on 10.0), clipped to the
// rectangle and the desktop; from 10.1 on marks it dirty and reshapes the window when released.
void HiliteWindowMenuButton(WindowRef window, const Rect& frame, bool pressed);
// The menu-button click: in the front window (or with context option 0x200) item -5 is drawn
// pressed, tracked down and up through the tracker (its menu opens), then drawn released.
void TrackWindowMenuItem(WindowRef window, ZEKTracker* tracker);
