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
