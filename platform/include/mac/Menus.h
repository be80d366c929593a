// Menus: the menu bar the test host builds (an application menu, File and Edit), menus with
// items, and the calls the modal menu-bar state makes.
#pragma once

#include "mac/AppleEvents.h"
#include "mac/CoreFoundation.h"
#include "mac/MacTypes.h"

typedef struct OpaqueMenuRef* MenuRef;
typedef MenuRef MenuHandle;
typedef Handle MenuBarHandle;
typedef SInt16 MenuID;
typedef UInt16 MenuItemIndex;
typedef UInt32 MenuCommand;
typedef UInt32 MenuItemAttributes;
typedef SInt16 CharParameter;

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
// Takes the menu with that ID out of the menu bar, else out of the installed hierarchical menus;
// a menu in neither is left alone.
void DeleteMenu(MenuID menuID);
// Items 18 pixels high; the menu as wide as its widest item text plus 40, measured in the
// low-memory system font (LMGetSysFontFam, LMGetSysFontSize) of the moment.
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

// Building menus. A new menu is its caller's until DisposeMenu; NewMenu can be made to fail.
MenuRef NewMenu(MenuID menuID, ConstStr255Param menuTitle);
// Each item of the text, split at ";", is appended; a leading "(" disables it and "-" makes a
// separator ("(-" is a disabled separator). An empty text appends nothing.
void AppendMenu(MenuRef menu, ConstStr255Param data);
inline constexpr MenuItemAttributes kMenuItemAttrDisabled = 1;
inline constexpr MenuItemAttributes kMenuItemAttrIconDisabled = 2;
inline constexpr MenuItemAttributes kMenuItemAttrSeparator = 64;
// Inserts after item afterItem (0: at the top; at or past the count: appends); paramErr for a null
// string or a menu already holding 32767 items.
OSStatus InsertMenuItemTextWithCFString(MenuRef menu, CFStringRef inString, MenuItemIndex afterItem,
                                        MenuItemAttributes attributes, MenuCommand commandID);
// paramErr for a null string or an index outside 1 up to the count, as for the other item calls.
OSStatus SetMenuItemTextWithCFString(MenuRef menu, MenuItemIndex item, CFStringRef inString);
OSStatus SetMenuItemCommandID(MenuRef inMenu, MenuItemIndex inItem, MenuCommand inCommandID);
// Sets, then clears, the given attributes; the disabled ones are the item's enabled and
// icon-enabled flags.
OSStatus ChangeMenuItemAttributes(MenuRef menu, MenuItemIndex item,
                                  MenuItemAttributes setTheseAttributes,
                                  MenuItemAttributes clearTheseAttributes);
OSStatus GetMenuItemAttributes(MenuRef menu, MenuItemIndex item, MenuItemAttributes* outAttributes);
// Marks are characters; the check mark is 0x12.
inline constexpr CharParameter noMark = 0;
inline constexpr CharParameter checkMark = 0x12;
void CheckMenuItem(MenuRef theMenu, MenuItemIndex item, Boolean checked);
void SetItemMark(MenuRef theMenu, MenuItemIndex item, CharParameter markChar);
// Icon numbers are stored in a byte, as in a 'MENU' resource: only the low 8 bits are kept.
void SetItemIcon(MenuRef theMenu, MenuItemIndex item, short iconIndex);
// The submenu is referred to, not owned: disposing it leaves a stale reference here that later
// calls report. Null detaches.
OSStatus SetMenuItemHierarchicalMenu(MenuRef inMenu, MenuItemIndex inItem, MenuRef inHierMenu);
OSStatus GetMenuItemHierarchicalMenu(MenuRef inMenu, MenuItemIndex inItem, MenuRef* outHierMenu);

// Installing. beforeID -1 installs a hierarchical menu, which GetMenuHandle then finds by its
// ID; any other beforeID puts the menu into the menu bar before that menu (at the end when
// there is none). Installing an installed menu again does nothing. DeleteMenu takes the menu out
// of either list (the menu bar first); the menu stays its caller's to dispose, and disposing an
// installed menu uninstalls it.
inline constexpr MenuID hierMenu = -1;
void InsertMenu(MenuRef theMenu, MenuID beforeID);

// Pop-ups. The answer comes from sim::AnswerPopUp or sim::DismissPopUp: (menuID << 16) | item, or
// 0 when dismissed. An answer naming another menu is returned as given. A request without an
// answer starves.
SInt32 PopUpMenuSelect(MenuRef menu, short top, short left, short popUpItem);
// The contextual menu takes the same answers: a chosen item gives noErr with selection type
// kCMMenuItemSelected and the menu ID and item; a dismissal gives userCanceledErr with
// kCMNothingSelected and leaves the menu ID and item alone.
inline constexpr UInt32 kCMHelpItemRemoveHelp = 3;
inline constexpr UInt32 kCMHelpItemNoHelp = 0;
inline constexpr UInt32 kCMNothingSelected = 0;
inline constexpr UInt32 kCMMenuItemSelected = 1;
inline constexpr UInt32 kCMShowHelpSelected = 3;
OSStatus ContextualMenuSelect(MenuRef inMenu, Point inGlobalLocation, Boolean inReserved,
                              UInt32 inHelpType, ConstStr255Param inHelpItemString,
                              const AEDesc* inSelection, UInt32* outUserSelectionType,
                              MenuID* outMenuID, MenuItemIndex* outMenuItem);
