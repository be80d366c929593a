// Test observers of the menus: the menu bar as the user would see it and what HiliteMenu was told.
// InvalMenuBarCount is in sim/Events.h.
#pragma once

#include <string>
#include <vector>

#include "mac/Menus.h"
#include "world/PopUpLog.h"

namespace sim {

struct MenuItemInfo {
  std::string text;  // MacRoman, as stored
  bool enabled;
  MenuCommand command;
  UInt8 mark = 0;
  SInt16 icon = 0;
};
struct MenuInfo {
  MenuRef ref;
  MenuID id;
  std::string title;  // MacRoman, as stored
  bool titleEnabled;
  std::vector<MenuItemInfo> items;  // item i is items[i - 1]
};

// The menu bar, left to right.
std::vector<MenuInfo> MenuBar();
// Adds a menu of the host's at the right end of the menu bar, with any icon numbers, as the host
// installs its own menus; its title is enabled.
MenuRef InstallMenu(MenuID id, std::string title, const std::vector<MenuItemInfo>& items);
// HiliteMenu's arguments, in call order.
std::vector<MenuID> HiliteMenuCalls();

// The command calls (EnableMenuCommand, DisableMenuCommand, GetIndMenuItemWithCommandID,
// DisableAllMenuItems, MenuHasEnabledItems, IsValidMenu), in call order.
struct MenuCommandCall {
  std::string call;     // the call's name
  MenuCommand command;  // 0 for the calls about a whole menu
  MenuID menu;          // the menu acted on; 0 when none was found
};
std::vector<MenuCommandCall> MenuCommandCalls();
// Whether the item of the menu bar that holds the command is enabled.
bool IsMenuCommandEnabled(MenuCommand command);

// Pop-up answers, one FIFO for PopUpMenuSelect, popup buttons and ContextualMenuSelect: the next
// request chooses the item of the menu (any ID, even one not shown), or nothing.
void AnswerPopUp(MenuID menuID, MenuItemIndex item);
void DismissPopUp();

// Every pop-up request in this world, in order.
const std::vector<PopUpRecord>& PopUps();

}  // namespace sim
