#pragma once

#include <cstdint>

#include <kx/kx_abi.h>

class ZEKString;

// String index of a plug-in's 'STR#' list, read with that plug-in's resource file current; a
// negative list ID, or a null plug-in, names the dialog manager's own list with the positive
// number. The text is empty when the list or the string is missing or the ID or index is out of
// range.
void GetIndexedCString(KXPluginRef plugin, int32_t listID, int32_t index, ZEKString& out);
