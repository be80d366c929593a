#pragma once

#include <cstdint>

#include <mac/MacWindows.h>

// Telling the tabs of a tabbed palette's tab row apart: each tab's outline less the outlines of
// the tabs before it in the group. The found tab's record keeps that region (in global
// coordinates) for the click tracking; the tabs tested before it lose theirs.

// The tab row's part under a global point inside the row: drag (2) in an unhilited window, the
// menu button (253) in the row's rightmost 17 pixels (in an unhilited window too under context
// option 0x200), else tab i (254 + i) of the window's tab group. A point on no tab answers 253 +
// the number of tabs: the last tab's part.
int16_t HitTestPaletteTabRow(WindowRef window, const Rect& row, Point point);

// Stores the region of the tab at index as the hit test does, for a click that came without
// one; false when the group has no such tab.
bool StorePaletteTabRegion(WindowRef window, int32_t index);
