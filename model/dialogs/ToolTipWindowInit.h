#pragma once

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

// The init procedure of the tip and popup windows: the window starts hidden. Always 0.
KXErr ToolTipWindowInit(ZEKDialogRef window);
