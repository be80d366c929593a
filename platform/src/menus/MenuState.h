// The world's menus: the menu bar left to right and what the menu bar calls record.
#pragma once

#include <vector>

#include "mac/Menus.h"

namespace menus {

struct MenuState {
  bool built = false;  // the test host's menu bar is built at first use in a world
  std::vector<OpaqueMenuRef*> bar;
  int invalidations = 0;
  std::vector<MenuID> hilites;  // HiliteMenu's arguments, in call order
  // The command calls in call order: the call, its command (0 for none) and the menu acted on.
  struct CommandCall {
    const char* call;
    MenuCommand command;
    MenuID menu;
  };
  std::vector<CommandCall> commandCalls;
};

// The world's menus, with the test host's menu bar built.
MenuState& State();

}  // namespace menus
