// The screens a drag may end on and snap to.
#pragma once

#include <vector>

#include <mac/MacTypes.h>

// Every device's rectangle in list order, the main device's top lowered by the menu bar height.
// A null device handle or master pointer throws 'Parm'.
std::vector<Rect> DragScreenRects();
