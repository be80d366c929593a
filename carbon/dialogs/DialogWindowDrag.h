// Dragging a window by its frame with the palette snapping active.
#pragma once

#include <variant>

#include <mac/Events.h>
#include <mac/MacWindows.h>

// What a drag reports: the window it ends with (the dragged one, or null when it was dropped on
// no window) or that it did not move.
struct DragNotMoved {};
using DragResult = std::variant<WindowRef, DragNotMoved>;

// Drags the window from the event's point within the limit with the snapping handler installed
// on it for the drag; answers the window.
DragResult DragDialogWindow(WindowRef window, const EventRecord& event, const Rect& limit);
