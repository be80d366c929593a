// The Window Manager port, exported by name only (cfrag/SharedLibraries.cpp): the world's screen
// port over the desktop, its visible region the gray region again at each call.
#pragma once

#include "mac/QuickDraw.h"

void GetCWMgrPort(CGrafPtr* wMgrCPort);
