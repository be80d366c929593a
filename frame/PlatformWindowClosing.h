#pragma once

#include <mac/MacWindows.h>

// Before the system disposes of a platform window of its own, while the window still stands, the
// layer that installed a procedure here is told: the toolkit suites delete the panes plug-ins made
// straight in that window, which would otherwise lose their controls with it. Null for none.
using PlatformWindowClosingProc = void (*)(WindowRef window) noexcept;
void SetPlatformWindowClosing(PlatformWindowClosingProc closing) noexcept;
void TellPlatformWindowClosing(WindowRef window) noexcept;
