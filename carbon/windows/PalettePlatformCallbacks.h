#pragma once

#include <cstdint>

#include <mac/MacWindows.h>

#include "carbon/windows/PaletteWindowData.h"

// The 17 entries through which the palette layer allocates its records, walks its lists and
// moves, shows, sizes and repaints windows; one host block, filled by the platform start-up and
// owned by the palette layer once registered.
struct PalettePlatformCallbacks {
  void* (*allocateClearedBlock)(uint32_t size);  // 0: zero-filled, null when refused
  void (*freeHostBlock)(void* block);            // 1
  // 2: releases the record's region and frees it, unlinked first.
  void (*disposePaletteRecordBlock)(PaletteWindowData* record);
  PaletteGroupLink* (*next)(PaletteGroupLink* link);                // 3
  void (*setNext)(PaletteGroupLink* link, PaletteGroupLink* next);  // 4
  PaletteGroupLink* (*find)(PaletteGroupLink* head, PaletteLinkPredicate predicate,
                            void* context);                                     // 5
  PaletteGroupLink* (*nth)(PaletteGroupLink* head, int32_t index);              // 6
  PaletteGroupLink* (*remove)(PaletteGroupLink* head, PaletteGroupLink* link);  // 7
  PaletteGroupLink* (*insert)(PaletteGroupLink* head, PaletteGroupLink* link,
                              PaletteGroupLink* before);  // 8, before may be kInsertAtHead
  // 9: shows or hides the window's dialog.
  void (*setDialogOfWindowVisible)(WindowRef window, bool visible);
  // 10: moves the window so that its structure's top-left is (left, top).
  void (*movePaletteContent)(WindowRef window, int16_t left, int16_t top);
  // 11: the top-left of the structure bounds.
  void (*getWindowStructureOrigin)(WindowRef window, int16_t* left, int16_t* top);
  // 12: the structure bounds.
  void (*getWindowStructureBounds)(WindowRef window, Rect* bounds);
  // 13: the palette drop of a dragged tab at the mouse point (PaletteDrop.h's
  // DropPaletteAfterDragAt).
  void (*dropPaletteAfterDrag)(WindowRef window, Point mouse, int32_t tabIndex);
  // 14: repaints the window's frame.
  void (*repaintWindowFrame)(WindowRef window);
  // 15: stores titleBarShown and, when it changes, resizes the window by the 12-pixel bar; the
  // caller leaves the flag to it.
  void (*setPaletteTitleBar)(WindowRef window, bool shown);
  // 16: brings the window's dialog to the front and activates it.
  void (*activateDialogOfWindow)(WindowRef window);
};
static_assert(sizeof(PalettePlatformCallbacks) == 17 * sizeof(void (*)(void)),
              "the palette callback block holds 17 function pointers");

// A block from the host with every entry filled, or null when the host refuses the allocation.
PalettePlatformCallbacks* MakePaletteCallbacks();
