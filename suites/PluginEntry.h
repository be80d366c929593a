#pragma once

#include <kx/kx_abi.h>

// The body of the exported entry points: a boundary scope around the plug-in's message handling
// that never lets an exception out.
extern "C" KXErr ZEKPluginMain(const char* caller, const char* selector, KXMessageData* message);
