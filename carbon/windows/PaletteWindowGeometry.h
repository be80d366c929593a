#pragma once

#include <cstdint>

#include <mac/MacWindows.h>

// The geometry of the system's palette window definition: a one-pixel frame, a 12-pixel title bar
// on top or on the left with small close and zoom boxes, a 16-pixel grow box, and for tabbed
// palettes a tab row between title bar and content. Everything is in global coordinates and
// depends on the window's variation (PaletteDefinitionData.h). Attribute and region failures
// throw OSStatusException; a port without its pixel map throws 'Parm'.

// Part codes of the definition's hit test.
inline constexpr int16_t kPaletteNoPart = 0;
inline constexpr int16_t kPaletteContentPart = 1;
inline constexpr int16_t kPaletteDragPart = 2;
inline constexpr int16_t kPaletteGrowPart = 3;
inline constexpr int16_t kPaletteClosePart = 4;
inline constexpr int16_t kPaletteZoomPart = 5;
inline constexpr int16_t kPaletteMenuButtonPart = 253;
inline constexpr int16_t kPaletteFirstTabPart = 254;

inline constexpr int16_t kPaletteTitleBarHeight = 12;
inline constexpr int16_t kPaletteTabRowHeight = 17;
inline constexpr int16_t kPaletteMenuButtonWidth = 17;
inline constexpr int16_t kPaletteBoxSize = 7;
inline constexpr int16_t kPaletteGrowBoxSize = 16;

// The window port's bounds in global coordinates.
void GetPaletteContentRect(uint16_t variation, WindowRef window, Rect& bounds);
// The frame around the content with the title bar (and tab row); one pixel shorter when the
// window's dialog is collapsed.
void GetPaletteStructureRect(uint16_t variation, WindowRef window, Rect& bounds);
// Empty without a title bar.
void GetPaletteTitleBarRect(uint16_t variation, WindowRef window, Rect& bounds);
// The 18 pixels above the content of a tabbed palette (overlapping the title bar's bottom line);
// for the other title bars a rectangle without height (top) or width (side) at the content's
// edge, empty without a title bar.
void GetPaletteTabRowRect(uint16_t variation, WindowRef window, Rect& bounds);
// 7 by 7 in the title bar, empty without a title bar.
void GetPaletteCloseBoxRect(uint16_t variation, WindowRef window, Rect& bounds);
// Only with the zoom variation and a title bar, else empty.
void GetPaletteZoomBoxRect(uint16_t variation, WindowRef window, Rect& bounds);
// 16 by 16 over the content's bottom-right corner, only with the grow variation and a title bar.
void GetPaletteGrowBoxRect(uint16_t variation, WindowRef window, Rect& bounds);

// The definition block's tab geometry: which 0 the tab row less the menu button and 2 the menu
// button (the row's rightmost 17 pixels), both global; which 1 the window's own natural tab in
// the row's coordinates. Any other which gives an empty rectangle.
void GetTabGeometry(WindowRef window, int32_t which, Rect* bounds);

// The part under a global point: 0 outside the structure and on the frame line.
int16_t HitTestPaletteWindow(uint16_t variation, WindowRef window, Point point);
// The region of a window region code; errWindowRegionCodeInvalid for codes it does not know.
OSStatus GetPaletteWindowRegion(uint16_t variation, WindowRef window, RgnHandle region,
                                WindowRegionCode code);
// The window definition's feature bits; always true.
bool GetPaletteWindowFeatures(uint16_t variation, WindowRef window, UInt32& features);
