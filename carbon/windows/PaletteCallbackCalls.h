#pragma once

#include <cstdint>

#include <mac/MacWindows.h>

#include "carbon/windows/PalettePlatformCallbacks.h"
#include "carbon/windows/PaletteWindowData.h"

// Window calls of the palette layer through the callback block of the window's record; each
// false (nothing done) for a window without a record, block or entry.

template <typename Entry, typename... Args>
bool CallPaletteEntry(WindowRef window, Entry PalettePlatformCallbacks::*entry, Args... args) {
  const PaletteWindowData* record = GetPaletteData(window);
  if (record == nullptr || record->callbacks == nullptr) return false;
  const Entry call = record->callbacks->*entry;
  if (call == nullptr) return false;
  call(window, args...);
  return true;
}

inline bool CallStructureBounds(WindowRef window, Rect& bounds) {
  return CallPaletteEntry(window, &PalettePlatformCallbacks::getWindowStructureBounds, &bounds);
}
inline bool CallStructureOrigin(WindowRef window, int16_t& left, int16_t& top) {
  return CallPaletteEntry(window, &PalettePlatformCallbacks::getWindowStructureOrigin, &left, &top);
}
inline bool CallMoveStructure(WindowRef window, int16_t left, int16_t top) {
  return CallPaletteEntry(window, &PalettePlatformCallbacks::movePaletteContent, left, top);
}
