// Hit testing and tracking over the scripted mouse, and the content click's path through
// FindControl, 'cntl' 13, HandleControlClick, 'cntl' 51 and 'cntl' 1.
#pragma once

#include <optional>

#include "controls/ControlRecord.h"

namespace controls {

// The part's rectangle (local) when the kind has the part.
std::optional<Rect> PartRect(const OpaqueControlRef& control, ControlPartCode part);
// The part under a local point: 0 for hidden or inactive controls and kinds without parts.
ControlPartCode PartAt(const OpaqueControlRef& control, Point where);
// The scroll bar's thumb, local; empty without a range.
Rect ThumbOf(const OpaqueControlRef& control);

// The tracking loop behind TrackControl and the default of 'cntl' 51.
ControlPartCode Track(OpaqueControlRef& control, Point start, ControlActionUPP action);
// The default of 'cntl' 13: HandleControlClick, then 'cntl' 1 from the control for a part.
OSStatus DefaultClick(OpaqueControlRef& control, EventRef event);
// What a click does to a push button, without the mouse: the pressed look drawn and taken back at
// once, then 'cntl' 1 for kControlButtonPart from the control.
void Press(OpaqueControlRef& control, UInt32 modifiers);
// The default of 'wind' 37: FindControl at the click, then 'cntl' 13 to the control hit.
void ClickContent(OpaqueWindowPtr& window, Point global, UInt32 modifiers);

}  // namespace controls
