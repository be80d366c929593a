#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/zek_types.h>

namespace ZEKSpace {

// A new hidden toolkit dialog whose items the owner of its "ZEK Dialog Resource" reads; its
// handle. Throws what creation throws; null when a reader or init procedure destroyed it.
ZEKDialogRef CreateToolkitDialog(KXPluginRef plugin, const char* name, int32_t resourceID,
                                 int32_t style, ZEKDialogInitProc init, uintptr_t userData,
                                 uint32_t options);

}  // namespace ZEKSpace
