#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <mac/MacWindows.h>

// The two window properties of palette windows (creator 'ZEK '): 'vCod', the palette window
// definition's variation, and 'wtdh', the Handle of the definition's data block.

struct PaletteWindowData;  // the palette record of tabbed and docking palettes

inline constexpr PropertyCreator kPaletteCreator = kx::FourCC("ZEK ");
inline constexpr PropertyTag kVariationTag = kx::FourCC("vCod");
inline constexpr PropertyTag kDefinitionDataTag = kx::FourCC("wtdh");

// Variation bits: 1 title bar on the left (when 2 is clear), 2 title bar on top, both a tabbed
// palette (top title bar and tab row), 4 grow box, 8 zoom box.
inline constexpr uint16_t kSideTitleBarVariation = 1;
inline constexpr uint16_t kTopTitleBarVariation = 2;
inline constexpr uint16_t kTabbedVariation = 3;
inline constexpr uint16_t kGrowBoxVariation = 4;
inline constexpr uint16_t kZoomBoxVariation = 8;

inline constexpr uint32_t kPaletteDefinitionMagic = 0xBEEF1966;

typedef void (*PaletteRedrawTabsProc)(WindowRef window, int32_t tabIndex, int32_t reserved,
                                      bool pressed);
typedef void (*PaletteTabGeometryProc)(WindowRef window, int32_t which, Rect* bounds);
typedef void (*PaletteDropMarkProc)(WindowRef window, int32_t tabIndex, const Rect* bounds);

// The block behind 'wtdh', made when the window is initialised and freed when it is disposed.
struct PaletteDefinitionData {
  uint32_t magic;
  PaletteWindowData* record;  // attached by the dialog layer, null until then
  PaletteRedrawTabsProc redrawTabs;
  PaletteTabGeometryProc tabGeometry;
  PaletteDropMarkProc dropMark;
  Rect dragRect;
  uint8_t widgetPressed = 0;  // the close or zoom box looks pressed: each widget request toggles it
};

// Property access: a missing property, one of another size ('vCod' 2 bytes, 'wtdh' a Handle), or
// a null window reads 0; any other failure, reading or writing, throws OSStatusException.
void SetWindowVariationCode(WindowRef window, uint16_t variation);
uint16_t GetWindowVariationCode(WindowRef window);
void SetPaletteDefinitionHandle(WindowRef window, Handle data);
Handle GetPaletteDefinitionHandle(WindowRef window);

// The window's data block, or null when it has none.
PaletteDefinitionData* GetPaletteDefinitionBlock(WindowRef window);
// A tabbed palette frame: variation & 3 is 3.
bool IsPaletteGrouped(WindowRef window);
