// The world's menus: the menu bar left to right and what the menu bar calls record.
#pragma once

#include <deque>
#include <vector>

#include "mac/Menus.h"
#include "world/PopUpLog.h"

namespace menus {

struct MenuState {
  bool built = false;  // the test host's menu bar is built at first use in a world
  std::vector<OpaqueMenuRef*> bar;
  std::vector<OpaqueMenuRef*> hierarchical;  // installed by InsertMenu(m, -1), in order
  int invalidations = 0;
  std::vector<MenuID> hilites;  // HiliteMenu's arguments, in call order
  // The command calls in call order: the call, its command (0 for none) and the menu acted on.
  struct CommandCall {
    const char* call;
    MenuCommand command;
    MenuID menu;
  };
  std::vector<CommandCall> commandCalls;
  // The pop-up answers still to be taken (item 0 of menu 0: dismissed) and the requests so far.
  struct PopUpAnswer {
    MenuID menu;
    MenuItemIndex item;
  };
  std::deque<PopUpAnswer> popUpAnswers;
  std::vector<sim::PopUpRecord> popUps;
};

// The world's menus, with the test host's menu bar built.
MenuState& State();
// Whether the menu is in the menu bar or installed as a hierarchical menu.
bool IsInstalled(const OpaqueMenuRef& menu);
// Takes the menu out of the menu bar and the hierarchical menus.
void Uninstall(const OpaqueMenuRef& menu);

}  // namespace menus
