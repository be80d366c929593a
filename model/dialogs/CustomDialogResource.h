#pragma once

#include <cstdint>
#include <string>

#include <kx/kx_abi.h>

class ZEKDialog;

// Object-model dialogs read from a custom resource of the type "ZEK Dialog Resource": its owner is
// asked to read it and builds the dialog through the callback record the message carries.

// Reads (or, with reload, re-reads) the dialog's resource for the plug-in, id and name; true when
// one was read and, for a read, the dialog has its window. A failed read or reload writes the
// diagnostic line. A reader that destroys the dialog makes it false, the dialog not touched again.
bool LoadDialogResource(ZEKDialog& dialog, KXPluginRef plugin, int32_t id, const char* name,
                        bool reload);

// Re-reads the resource of every dialog whose option bit 0x4 is set (the readers set it), after the
// interface language changed. Dialogs destroyed meanwhile are skipped.
void ReloadResourceDialogs();

// The line a failed read writes: the names with their control bytes as \xNN.
std::string DialogResourceDiagnostic(const char* pluginName, int32_t id, const char* name);
