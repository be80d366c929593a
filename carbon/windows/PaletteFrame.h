#pragma once

#include <cstdint>

#include <mac/MacWindows.h>

// The frame of the system's palette windows, drawn into the window's structure port on every
// screen the frame touches: in colour on screens of 8 bits and more, in black and white elsewhere.
// The port, its clip, pen and colours are left as they were. A null device raises 'Parm'.

// Parts besides the definition's hit-test codes (PaletteWindowGeometry.h).
inline constexpr int16_t kPaletteZoomOutPart = 6;
inline constexpr int16_t kPaletteTabRowPart = 256;
// The tab index that asks for the whole tab row.
inline constexpr int32_t kAllTabs = -1;
// Bit 0 of the tab-pressed argument: the given tab looks pressed.
inline constexpr uint16_t kTabPressedBit = 1;

// Draws a part: 0 everything, 3 the grow box, 4 the close box, 5 and 6 the zoom box (each widget
// request toggles the box's pressed look), 256 the tab row (tabIndex -1) or one of its tabs.
void DrawPaletteFrame(uint16_t variation, WindowRef window, int16_t part, int32_t tabIndex,
                      int32_t reserved, uint16_t tabPressed);
// One tab of the tab row in its pressed or normal look, on every screen (tab click tracking).
void DrawTabPressed(WindowRef window, int32_t tabIndex, bool pressed, const Rect& row);
// The outline the classic definition draws while the window is resized, in the current port.
void DrawGrowOutline(const Rect& bounds, uint16_t variation, bool hasTitleBar);

// The definition data's drawing procedures. RedrawTabsProc: when the window is visible, the tab
// of that index (or the whole row for -1). DrawTabDropMark: the outline of that tab placed at
// the rectangle's origin in a gray XOR pen; a second call erases it.
void RedrawTabsProc(WindowRef window, int32_t tabIndex, int32_t reserved, bool pressed);
void DrawTabDropMark(WindowRef window, int32_t tabIndex, const Rect* bounds);
