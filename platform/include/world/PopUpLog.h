// What the pop-up requests log; shared by the stand-in and its test-driving face.
#pragma once

#include <string>
#include <vector>

#include "mac/Menus.h"

namespace sim {

// What a pop-up request showed: the menu and its items as they were at that moment, with the
// submenus its items named then (recursively, each menu once: a submenu shown already is not
// repeated, so cycles and shared submenus end).
struct PopUpItem {
  std::string text;  // MacRoman, as stored
  std::string utf8;  // the text as shown
  bool enabled;
  bool iconEnabled;
  UInt8 mark;
  SInt16 icon;
  MenuCommand command;
  MenuID submenuID;  // 0 for none
};
struct PopUpMenu {
  MenuID id;
  bool installed;                   // by InsertMenu, so GetMenuHandle finds it
  std::vector<PopUpItem> items;     // item i is items[i - 1]
  std::vector<PopUpMenu> submenus;  // the live submenus the items name, in item order
};
struct PopUpRecord {
  const char* call;  // "PopUpMenuSelect" or "ContextualMenuSelect"
  PopUpMenu menu;
  Point topLeft;  // global; ContextualMenuSelect's location
  SInt16 popUpItem;
  SInt16 sysFontFamily;  // the low-memory system font then
  SInt16 sysFontSize;
  SInt32 lastSPExtra;
  SInt32 result;  // what the request answered, (menuID << 16) | item or 0
};
}  // namespace sim
