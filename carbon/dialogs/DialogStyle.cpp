/*
 * Translates a dialog style number into the procID of its window, the event table of its window
 * handler and the system items it gets. The style is looked up in a constant table, and two
 * conditions supplied by the caller can then replace the procID. The functions keep no state, so
 * the same arguments give the same answer.
 */
#include "carbon/dialogs/DialogStyle.h"

namespace {

// Palette window definition variations are 16 * 726 + v; the others are platform procIDs.
constexpr int16_t kPaletteDefinition = 11616;

struct StyleRow {
  int32_t style;
  int16_t procID;
  int16_t platformFloatingProcID;  // with option 0x1000; 0: the same procID
  bool paletteMenuItem;
  bool resizeItem;
};

// Several styles share a window definition and differ in their flags: 3 and 5 both use 11631, but
// 5 also gets the resize item.
constexpr StyleRow kStyles[] = {
    {0, 5, 0, false, false},
    {1, 1, 0, false, false},
    {2, kPaletteDefinition + 2, 1057, false, false},
    {3, kPaletteDefinition + 15, 0, true, false},
    {4, kPaletteDefinition + 14, 1059, false, true},
    {5, kPaletteDefinition + 15, 0, true, true},
    {6, kPaletteDefinition, 0, false, false},
    {7, kPaletteDefinition + 2, 1057, false, false},
    {8, 1, 0, false, false},
    {9, kPaletteDefinition, 0, false, false},
    {10, 5, 0, false, true},
    {11, kPaletteDefinition + 1, 1073, false, false},
    {12, kPaletteDefinition + 1, 1073, false, false},
    {13, kPaletteDefinition, 0, false, false},
    {14, kPaletteDefinition + 15, 0, true, false},
    {15, kPaletteDefinition + 15, 0, true, true},
};

constexpr int16_t kThemedResizeProcID = 1046;
constexpr int32_t kDrawAndActivationStyle = 6;
constexpr int32_t kHostWindowStyle = 0x10000;

}  // namespace

// Depends on the style alone, so the window handlers can be chosen without knowing the platform
// options. An unknown style gets the full table.
DialogHandlerTable GetDialogHandlerTable(int32_t style) {
  return style == kHostWindowStyle          ? DialogHandlerTable::kNone
         : style == kDrawAndActivationStyle ? DialogHandlerTable::kDrawAndActivation
                                            : DialogHandlerTable::kFull;
}

DialogStyleTraits GetDialogStyleTraits(int32_t style, bool platformFloating, bool themedResize) {
  const DialogHandlerTable handlers = GetDialogHandlerTable(style);
  for (const StyleRow& row : kStyles) {
    if (row.style != style) continue;
    int16_t procID = row.procID;
    // With platformFloating, style 2 changes from 11618 to 1057, while style 3 has 0 in that
    // column and keeps 11631.
    if (platformFloating && row.platformFloatingProcID != 0) procID = row.platformFloatingProcID;
    // Replaces procID 5 of style 10. That row has no floating procID, so this does not compete
    // with the line above.
    if (style == kResizableModalStyle && themedResize) procID = kThemedResizeProcID;
    return {procID, handlers, row.paletteMenuItem, row.resizeItem};
  }
  // The host's window style and every unknown style: a plain document window.
  return {0, handlers, false, false};
}
