#pragma once

#include <cstdint>

#include <zek/zek_types.h>

// The set and get options callbacks of a dialog resource message, the same for every kind of
// dialog: the handle's option word. A null, stale or foreign handle sets nothing and reads 0.
extern "C" void ZEKDialogResourceSetOptions(ZEKDialogRef dialog, uint32_t options);
extern "C" uint32_t ZEKDialogResourceGetOptions(ZEKDialogRef dialog);
