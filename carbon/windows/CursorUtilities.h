#pragma once

#include <cstdint>

#include <kx/kx_abi.h>

// Sets the cursor that a plug-in names by id:
//   0 or more        the plug-in's 'CURS' resource of that id (the arrow for a null plug-in)
//   -1, -2, -3       the platform's I-beam, cross and watch;  -4 the arrow;  -9 no change
//   any other below  the dialog manager's own 'CURS' 16000 - id
// An id whose resource id would not fit 16 bits changes nothing, and so does a missing resource.
void SetCursorByID(KXPluginRef plugin, int32_t id);
