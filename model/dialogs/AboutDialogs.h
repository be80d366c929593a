#pragma once

#include <cstdint>

#include "frame/ZEKString.h"

// The dialog manager's about boxes, both its dialog 1003 run modally.

// Two texts in items 2 and 3 and the dialog manager's note in item 4; value is kept, not shown.
void ShowInternalAboutDialog(uintptr_t value, const ZEKString& textA, const ZEKString& textB);
// A title and a body whose escapes break lines (\n) and justify them (\c, \i, \l); a click
// anywhere closes it.
void ShowAboutTextDialog(const ZEKString& title, const ZEKString& body);
