#pragma once

#include <cstdint>

#include <mac/Menus.h>
#include <zek/zek_types.h>

class ZEKBase;
class ZEKItem;

// What the flat and the hierarchical menu lists share in making and popping up their menus.
namespace MenuBuilding {

// Most items one menu holds, and the highest menu id.
inline constexpr int32_t kMaxItems = 32767;
inline constexpr int32_t kMaxMenuID = 32767;

// A pop-up answer: the menu id in the high 16 bits, the item in the low 16.
struct Choice {
  int16_t menuID;
  uint16_t item;
};
Choice SplitChoice(int32_t result);

// The menu icon number of an entry picture: id - 256 when that is 1 up to 255, else 0 (none).
int16_t IconNumber(int32_t pictureID);

// A new empty menu of that id; null when none can be made.
MenuRef NewEmptyMenu(int16_t id);
// Appends a disabled separator line.
void AppendSeparator(MenuRef menu);
// Appends one enabled item of the text " ", as a placeholder for a text set afterwards.
void AppendPlaceholder(MenuRef menu);

// Takes the menu out of the menu list when it is the one installed under its id; another menu of
// that id (a host's) stays.
void RemoveInstalled(MenuRef menu);
// Removes it so, then disposes it.
void DisposeInstalled(MenuRef menu);

// Whether the item is a pull-down popup menu (a popup menu item of style 1).
bool IsPullDownMenuItem(const ZEKItem* item);
// After a load: a popup menu item is enabled and shown when its list has entries, else
// disabled; other items are left alone.
void ShowPopupMenuItemFor(ZEKItem* item, int32_t entries);

// Pops the menu up beside the point of the owner (owner-local), anchored 3 pixels around it,
// with the arrow cursor; the platform's answer.
int32_t PopUpAtPoint(MenuRef menu, const ZEKBase& owner, ZEKPoint point);

}  // namespace MenuBuilding
