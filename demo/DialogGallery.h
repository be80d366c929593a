// Dialogs of a few styles, drawn by one draw procedure through the drawer and written to out/.
#pragma once

#include <kx/kx_abi.h>
#include <kxhost/Host.h>

// Sends "ZEK Started" to the dialog manager, which the host already started in-process, then
// makes, draws, writes and destroys one dialog per style and prints a line for each. False when a
// dialog was not made or its PNG not written.
bool RunDialogGallery(kxhost::Host& host, KXPluginRef dialogManager);
