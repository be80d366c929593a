// The command calls: they find items by command ID in one menu or, for a null menu, across the
// menu bar left to right. Each call is recorded with the menu it acted on.
#include <algorithm>

#include "core/World.h"
#include "mac/MacErrors.h"
#include "mac/Menus.h"
#include "menus/MenuRecord.h"
#include "menus/MenuState.h"

namespace menus {

namespace {

struct Found {
  OpaqueMenuRef* menu = nullptr;
  MenuItemIndex index = 0;
};

// The nth item (from 1) with the command in the menu, or across the bar for a null menu; nothing
// for a menu that is not live (misuse of api).
Found FindCommand(MenuRef inMenu, MenuCommand command, UInt32 nth, const char* api) {
  std::vector<OpaqueMenuRef*> menus;
  if (inMenu == nullptr) {
    menus = State().bar;
  } else if (OpaqueMenuRef* menu = VerifyMenu(inMenu, api)) {
    menus.push_back(menu);
  }
  for (OpaqueMenuRef* menu : menus) {
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
      if (menu->items[i].command == command && nth > 0 && --nth == 0)
        return {menu, static_cast<MenuItemIndex>(i + 1)};
    }
  }
  return {};
}

void Record(const char* call, MenuCommand command, const OpaqueMenuRef* menu) {
  State().commandCalls.push_back({call, command, menu != nullptr ? menu->id : MenuID{0}});
}

void SetCommandEnabled(MenuRef inMenu, MenuCommand command, bool enabled, const char* api) {
  const Found found = FindCommand(inMenu, command, 1, api);
  if (found.menu != nullptr) found.menu->items[found.index - 1].enabled = enabled;
  Record(api, command, found.menu);
}

// The live menu behind a reference, recorded with the call.
OpaqueMenuRef* RecordedMenu(MenuRef menu, const char* api) {
  OpaqueMenuRef* record = VerifyMenu(menu, api);
  Record(api, 0, record);
  return record;
}

}  // namespace

}  // namespace menus

OSStatus GetIndMenuItemWithCommandID(MenuRef inMenu, MenuCommand inCommandID, UInt32 inItemIndex,
                                     MenuRef* outMenu, MenuItemIndex* outIndex) {
  constexpr const char* kApi = "GetIndMenuItemWithCommandID";
  const menus::Found found = menus::FindCommand(inMenu, inCommandID, inItemIndex, kApi);
  menus::Record(kApi, inCommandID, found.menu);
  if (found.menu == nullptr) return menuItemNotFoundErr;
  if (outMenu != nullptr) *outMenu = found.menu;
  if (outIndex != nullptr) *outIndex = found.index;
  return noErr;
}

void EnableMenuCommand(MenuRef inMenu, MenuCommand inCommandID) {
  menus::SetCommandEnabled(inMenu, inCommandID, true, "EnableMenuCommand");
}

void DisableMenuCommand(MenuRef inMenu, MenuCommand inCommandID) {
  menus::SetCommandEnabled(inMenu, inCommandID, false, "DisableMenuCommand");
}

void DisableAllMenuItems(MenuRef theMenu) {
  OpaqueMenuRef* menu = menus::RecordedMenu(theMenu, "DisableAllMenuItems");
  if (menu == nullptr) return;
  menu->titleEnabled = false;
  for (OpaqueMenuRef::Item& item : menu->items)
    item.enabled = false;
}

Boolean MenuHasEnabledItems(MenuRef theMenu) {
  const OpaqueMenuRef* menu = menus::RecordedMenu(theMenu, "MenuHasEnabledItems");
  return menu != nullptr &&
         std::any_of(menu->items.begin(), menu->items.end(),
                     [](const OpaqueMenuRef::Item& item) { return item.enabled; });
}

// Asks without reporting: answering false for what is not a live menu is the call's purpose.
Boolean IsValidMenu(MenuRef inMenu) {
  const core::Object* object = core::TheWorld().Find(inMenu);
  const bool valid = object != nullptr && object->header.kind == OpaqueMenuRef::kKind &&
                     object->header.state == core::State::kLive;
  menus::Record("IsValidMenu", 0, valid ? static_cast<const OpaqueMenuRef*>(object) : nullptr);
  return valid;
}
