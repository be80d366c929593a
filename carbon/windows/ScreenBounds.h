#pragma once

#include <mac/MacTypes.h>

// Screen rectangles in global coordinates. Each answers whether it found a screen and leaves the
// rectangle untouched when it did not. A screen device without its record throws 'Parm'.

// The main screen's area for windows, without the menu bar (and the dock from 10.0 on).
bool GetMainScreenAvailableBounds(Rect& bounds);
// That area inset by 2 at the top, 5 at the sides and 6 at the bottom, then adjusted by the
// host's screen-rectangle procedure when it gives one.
bool GetMainScreenDialogBounds(Rect& bounds);
// The rectangle of the first active screen that contains the point.
bool GetScreenBoundsAtPoint(Point point, Rect& bounds);
// The area for windows of the first active screen that contains the point: from 10.0 on without
// the menu bar and the dock, before it the whole screen.
bool GetScreenAvailableBoundsAtPoint(Point point, Rect& bounds);
