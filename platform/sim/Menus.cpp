#include "sim/Menus.h"

#include "menus/MenuRecord.h"
#include "menus/MenuState.h"
#include "sim/Events.h"

namespace sim {

std::vector<MenuInfo> MenuBar() {
  std::vector<MenuInfo> bar;
  for (OpaqueMenuRef* menu : menus::State().bar) {
    MenuInfo info{menu, menu->id, menu->title, menu->titleEnabled, {}};
    for (const OpaqueMenuRef::Item& item : menu->items) {
      info.items.push_back({item.text, item.enabled, item.command});
    }
    bar.push_back(std::move(info));
  }
  return bar;
}

std::vector<MenuID> HiliteMenuCalls() {
  return menus::State().hilites;
}

int InvalMenuBarCount() {
  return menus::State().invalidations;
}

}  // namespace sim
