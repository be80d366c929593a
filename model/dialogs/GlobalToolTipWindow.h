#pragma once

#include <zek/zek_types.h>

#include "frame/ZEKString.h"
#include "model/dialogs/ToolTipTimers.h"

// The basic suite's tool tip: one window for tips that no item owns (dialog 1010 of the dialog
// manager, item 1), hidden again by its own timer kToolTipHideDelay after it shows. It is not
// the item layer's tool-tip window; the two show and hide independently.

// Shows the text with the window's top-left corner at the point (global coordinates), moved to
// stay on the screen; nothing while tool tips are disabled.
void ShowToolTipWindow(const ZEKPoint& point, const ZEKString& text);
void HideToolTipWindow();
