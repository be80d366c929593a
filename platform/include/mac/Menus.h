// Menus: the menu bar the test host builds (an application menu, File and Edit), menus with
// items, and the calls the modal menu-bar state makes.
#pragma once

#include "mac/MacTypes.h"

typedef struct OpaqueMenuRef* MenuRef;
typedef MenuRef MenuHandle;
typedef Handle MenuBarHandle;
typedef SInt16 MenuID;
typedef UInt16 MenuItemIndex;
typedef UInt32 MenuCommand;

short GetMBarHeight();

// A copy of the menu bar: a handle of MenuBarEntry records, left to right, so its menu count is
// its size / sizeof(MenuBarEntry); the caller disposes it.
struct MenuBarEntry {
  MenuRef menu;
  SInt16 left;
};
MenuBarHandle GetMenuBar();
void InvalMenuBar();
void HiliteMenu(MenuID menuID);
MenuRef GetMenuHandle(MenuID menuID);
MenuID GetMenuID(MenuRef menu);
UInt16 CountMenuItems(MenuRef theMenu);
// Item 0 is the menu's title.
Boolean IsMenuItemEnabled(MenuRef menu, MenuItemIndex item);
void EnableMenuItem(MenuRef theMenu, MenuItemIndex item);
void DisableMenuItem(MenuRef theMenu, MenuItemIndex item);
void GetMenuItemText(MenuRef theMenu, MenuItemIndex item, Str255 itemString);
OSStatus GetMenuItemCommandID(MenuRef inMenu, MenuItemIndex inItem, MenuCommand* outCommandID);
// The item's icon number (0 for none) and mark character (0 for none); an index outside 1 up to
// the count leaves the output alone.
void GetItemIcon(MenuRef theMenu, MenuItemIndex item, SInt16* iconIndex);
void GetItemMark(MenuRef theMenu, MenuItemIndex item, SInt16* markChar);

// A new menu from 'MENU' resourceID, searched down the resource chain; null when it is missing,
// empty or malformed. Enable flags past item 31 read as enabled. The caller disposes it.
MenuRef GetMenu(SInt16 resourceID);
void DisposeMenu(MenuRef theMenu);
// Takes the menu with that ID out of the menu bar; a menu not in it is left alone.
void DeleteMenu(MenuID menuID);
// Items 18 pixels high; the menu as wide as its widest item text plus 40.
void CalcMenuSize(MenuRef theMenu);
SInt16 GetMenuWidth(MenuRef menu);
SInt16 GetMenuHeight(MenuRef menu);

// The command calls act on the menu bar; a null menu means every menu of it. Each call is
// recorded (sim::MenuCommandCalls).
inline constexpr MenuCommand kHICommandUndo = FourCC("undo");
inline constexpr MenuCommand kHICommandRedo = FourCC("redo");
inline constexpr MenuCommand kHICommandCut = FourCC("cut ");
inline constexpr MenuCommand kHICommandCopy = FourCC("copy");
inline constexpr MenuCommand kHICommandPaste = FourCC("past");
inline constexpr MenuCommand kHICommandClear = FourCC("clea");
inline constexpr MenuCommand kHICommandSelectAll = FourCC("sall");
inline constexpr OSStatus menuItemNotFoundErr = -5623;

// The inItemIndex-th item (from 1) with the command; menuItemNotFoundErr when there is none.
OSStatus GetIndMenuItemWithCommandID(MenuRef inMenu, MenuCommand inCommandID, UInt32 inItemIndex,
                                     MenuRef* outMenu, MenuItemIndex* outIndex);
void EnableMenuCommand(MenuRef inMenu, MenuCommand inCommandID);
void DisableMenuCommand(MenuRef inMenu, MenuCommand inCommandID);
// Every item and the title.
void DisableAllMenuItems(MenuRef theMenu);
Boolean MenuHasEnabledItems(MenuRef theMenu);
Boolean IsValidMenu(MenuRef inMenu);
