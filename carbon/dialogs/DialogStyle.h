#pragma once

#include <cstdint>

// What a dialog style asks of its window: the window definition's procID, the Carbon event table
// its window handler takes and the system items it gets.
enum class DialogHandlerTable : uint8_t { kNone, kDrawAndActivation, kFull };

// Styles the platform side treats apart from the table.
inline constexpr int32_t kResizableModalStyle = 10;
inline constexpr int32_t kDockingPaletteStyle = 13;

struct DialogStyleTraits {
  int16_t procID;
  DialogHandlerTable handlers;
  bool paletteMenuItem;  // item -5
  bool resizeItem;       // item -6
};

// platformFloating is context option 0x1000; themedResize an Appearance Manager of 1.0.1 or later.
DialogStyleTraits GetDialogStyleTraits(int32_t style, bool platformFloating, bool themedResize);
// The Carbon event table of the style's window handler, which neither of those changes.
DialogHandlerTable GetDialogHandlerTable(int32_t style);
