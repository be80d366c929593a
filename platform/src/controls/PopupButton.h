// The popup button: its menu, its value kept within its range, and its tracking, which pops the
// menu up instead of following the mouse.
#pragma once

#include "controls/ControlRecord.h"

namespace controls {

// A popup button's value within [minimum, maximum] (the minimum when the maximum is below it);
// other kinds keep theirs as given.
void KeepValueInRange(OpaqueControlRef& control);
// Reads the popup button's 'MENU' resource (none for kControlPopupNoMenu or a missing one) and
// sets the range from its items.
void SetUpPopupButton(OpaqueControlRef& control, SInt16 menuID, SInt16 initialValue);
// Pops the menu up; the part when an item of the control's menu was chosen, else 0.
ControlPartCode TrackPopupButton(OpaqueControlRef& control);

}  // namespace controls
