#pragma once

#include <cstdint>

#include "carbon/windows/PaletteWindowData.h"

// The palette layer's own list operations, stored as entries 3 to 8 of the callback block. They
// work on the links alone and reach no window.

PaletteGroupLink* PaletteListNext(PaletteGroupLink* link);
void PaletteListSetNext(PaletteGroupLink* link, PaletteGroupLink* next);
PaletteGroupLink* PaletteListFind(PaletteGroupLink* head, PaletteLinkPredicate predicate,
                                  void* context);
PaletteGroupLink* PaletteListNth(PaletteGroupLink* head, int32_t index);
// The removed link ends no list any more: its next is cleared.
PaletteGroupLink* PaletteListRemove(PaletteGroupLink* head, PaletteGroupLink* link);
PaletteGroupLink* PaletteListInsert(PaletteGroupLink* head, PaletteGroupLink* link,
                                    PaletteGroupLink* before);
