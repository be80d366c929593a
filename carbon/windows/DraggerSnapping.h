// Snapping a dragged outline to the other windows and to the screens, as the Drag Manager moves
// the mouse.
#pragma once

#include <vector>

#include <mac/Drag.h>
#include <mac/MacWindows.h>

// What a dragged outline snaps to: the structure bounds of the visible windows other than the
// dragged one, and the screens (the main screen's top below the menu bar).
struct DragSnapTargets {
  std::vector<Rect> windows;
  std::vector<Rect> screens;
};

// Reads the targets for a drag of this window. A window whose bounds read -30580 is skipped;
// any other failure throws OSStatusException.
DragSnapTargets CollectDragSnapTargets(WindowRef dragged);

// The adjustment (h, v) that moves the dragged rectangle onto the edges it snaps to: the windows
// first, then the screens.
Point ComputeDragSnap(const Rect& dragged, const DragSnapTargets& targets);

// The Drag Manager's input procedure, with the Dragger as reference: the outline is DragBounds
// moved by (mouse - StartMouse), and the mouse moves by the snap adjustment against the dragger's
// SnapTargets. A throwing computation leaves the point as it was. Answers noErr.
OSErr SnapDragInput(Point* mouse, SInt16* modifiers, void* dragger, DragRef drag);
