// Dragging a dialog's window by its frame: by the platform with the palette snapping active, or,
// for a floating palette, through a dragger.
#pragma once

#include <cstdint>

#include <mac/Events.h>
#include <mac/MacWindows.h>

#include "carbon/windows/Dragger.h"

// A window of no dialog, or of a dialog outside the floating group, is dragged by the platform
// within dragBounds with the snapping handler installed on it for the drag: DroppedOn(window).
// Otherwise a dragger for the window (a negative tab index) or its tab tracks the drag and
// newTopLeft gets where the window goes: the outcome of Dragger::Track.
DragOutcome DragDialogWindow(WindowRef window, const EventRecord& event, const Rect& dragBounds,
                             Point& newTopLeft, int16_t tabIndex);
