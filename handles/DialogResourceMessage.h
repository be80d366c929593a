#pragma once

#include <cstdint>
#include <optional>

#include <kx/kx_abi.h>
#include <zek/ZEKCustomResourceSuite.h>
#include <zek/zek_types.h>

// What every kind of dialog does with its "ZEK Dialog Resource": the owner of the plug-in's
// resource of the id and name is asked to read (or reload) it into the target through procs.
// Nothing without a custom resource list or such a resource; else the message's result.
std::optional<KXErr> SendDialogResourceMessage(KXPluginRef plugin, int32_t id, const char* name,
                                               void* target, const ZEKDialogResourceProcs& procs,
                                               bool reload);

// The set and get options callbacks of the message, the same for every kind of dialog: the
// handle's option word. A null, stale or foreign handle sets nothing and reads 0.
extern "C" void ZEKDialogResourceSetOptions(ZEKDialogRef dialog, uint32_t options);
extern "C" uint32_t ZEKDialogResourceGetOptions(ZEKDialogRef dialog);
