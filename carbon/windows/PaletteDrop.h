// Dragging a palette or one of its tabs and applying the drop to the palette groups.
#pragma once

#include <cstdint>

#include <mac/Events.h>
#include <mac/MacWindows.h>

// Where the last tab drop puts the tab; reset at each system drag.
enum class DropSide : uint8_t {
  kNone = 0,
  kTab = 1,   // joins the target's tab group
  kDock = 2,  // docks below the target
};
DropSide GetDropSide();
void SetDropSide(DropSide side);

// True for the length of a palette drop on 10.0 and later (the resize callback reads it).
bool IsPaletteDragActive();

// Drags the window (a negative tab index) or its tab from the event's point and applies the drop:
// back into its own group, a move, a window of its own with a title bar, a tab of the palette
// dropped on, or docked below it. Throws what the drag throws.
void DropPaletteAfterDrag(const EventRecord& event, WindowRef window, int32_t tabIndex);

// The palette callback block's entry for the above, with the mouse point in place of the event;
// catches everything.
using PaletteDropProc = void (*)(WindowRef window, Point mouse, int32_t tabIndex);
void DropPaletteAfterDragAt(WindowRef window, Point mouse, int32_t tabIndex);
