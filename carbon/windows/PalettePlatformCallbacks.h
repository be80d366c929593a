#pragma once

#include <cstdint>

#include <mac/MacWindows.h>

// The 17 entries through which the palette layer allocates its records and moves, shows, sizes and
// repaints windows; one block from the host, filled by the platform start-up.
struct PalettePlatformCallbacks {
  void* (*allocateClearedBlock)(uint32_t size);  // null when refused
  void (*freeHostBlock)(void* block);
  void (*disposePaletteRecordBlock)(void* record);
  void (*paletteListHelpers[6])(void);  // the palette layer's own entries 3 to 8
  void (*setDialogOfWindowVisible)(WindowRef window, bool visible);
  void (*movePaletteContent)(WindowRef window, int16_t left, int16_t top);
  void (*getWindowStructureOrigin)(WindowRef window, int16_t* left, int16_t* top);
  void (*getWindowStructureBounds)(WindowRef window, Rect* bounds);
  void (*dropPaletteAfterDrag)(WindowRef window, int16_t h, int16_t v, int32_t tabIndex);
  void (*repaintWindowFrame)(WindowRef window);
  void (*setPaletteTitleBar)(WindowRef window, bool shown);
  void (*activateDialogOfWindow)(WindowRef window);
};
static_assert(sizeof(PalettePlatformCallbacks) == 17 * sizeof(void (*)(void)),
              "the palette callback block holds 17 function pointers");
