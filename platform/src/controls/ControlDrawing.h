// Drawing controls: 'cntl' 4 goes to the control's handlers, and its default draws the kind's flat
// look into the window's content port and logs {kind, value, hilite, active, title}.
#pragma once

#include "controls/ControlRecord.h"

namespace controls {

// Draws the control, then what it embeds, when it and its window are visible.
void DrawIfShown(OpaqueControlRef& control);
// Marks the control's area (its structure, ring included) for the window's next update, while
// the window shows.
void InvalidateArea(const OpaqueControlRef& control);
// Every control of the window, in embedding order: the rest of 'wind' 2's default.
void DrawWindowControls(OpaqueWindowPtr& window);
// The kind's own look in the current port: the default of 'cntl' 4.
void DrawLook(OpaqueControlRef& control);
// The bounds, outset by the 4 px ring of a default push button.
Rect StructureOf(const OpaqueControlRef& control);

}  // namespace controls
