#pragma once

#include <cstdint>

#include <mac/MacWindows.h>

// The plain flat frame of untabbed palette windows, drawn into the window's structure port:
// part 0 the whole frame (frame line, filled title bar, framed close and zoom boxes), the close
// and zoom part codes only their box; other parts draw nothing. The current port and its state
// are left as they were.
void DrawPaletteFramePart(uint16_t variation, WindowRef window, int16_t part);
