// The menu bar calls and the installed hierarchical menus. GetMenuBar answers a copy the caller
// owns; InvalMenuBar and HiliteMenu are recorded, as nothing draws the menu bar but a screen
// snapshot.
#include <algorithm>
#include <cstring>
#include <vector>

#include "mac/MacMemory.h"
#include "menus/MenuRecord.h"
#include "menus/MenuState.h"

namespace menus {

namespace {

constexpr int kFirstTitleLeft = 10;
constexpr int kTitlePadding = 10;  // on either side of a title

}  // namespace

bool IsInstalled(const OpaqueMenuRef& menu) {
  const std::vector<OpaqueMenuRef*>& bar = State().bar;
  return menu.installed || std::find(bar.begin(), bar.end(), &menu) != bar.end();
}

void Uninstall(const OpaqueMenuRef& menu) {
  MenuState& state = State();
  for (std::vector<OpaqueMenuRef*>* list : {&state.bar, &state.hierarchical})
    std::erase(*list, &menu);
}

}  // namespace menus

MenuBarHandle GetMenuBar() {
  const std::vector<OpaqueMenuRef*>& bar = menus::State().bar;
  std::vector<MenuBarEntry> entries;
  int left = menus::kFirstTitleLeft;
  for (OpaqueMenuRef* menu : bar) {
    entries.push_back({menu, static_cast<SInt16>(left)});
    left += menus::TextWidth(menu->title) + 2 * menus::kTitlePadding;
  }
  const Size size = static_cast<Size>(entries.size() * sizeof(MenuBarEntry));
  Handle copy = NewHandle(size);
  if (copy != nullptr && size > 0)
    std::memcpy(*copy, entries.data(), entries.size() * sizeof(MenuBarEntry));
  return copy;
}

void InvalMenuBar() {
  ++menus::State().invalidations;
}

void HiliteMenu(MenuID menuID) {
  menus::State().hilites.push_back(menuID);
}

// The menu bar's menus first, then the installed hierarchical ones; null for an ID neither holds.
MenuRef GetMenuHandle(MenuID menuID) {
  const menus::MenuState& state = menus::State();
  for (const std::vector<OpaqueMenuRef*>* list : {&state.bar, &state.hierarchical}) {
    for (OpaqueMenuRef* menu : *list) {
      if (menu->id == menuID) return menu;
    }
  }
  return nullptr;
}

void InsertMenu(MenuRef theMenu, MenuID beforeID) {
  OpaqueMenuRef* menu = menus::VerifyMenu(theMenu, "InsertMenu");
  if (menu == nullptr || menus::IsInstalled(*menu)) return;
  menus::MenuState& state = menus::State();
  if (beforeID == hierMenu) {
    state.hierarchical.push_back(menu);
    menu->installed = true;
    return;
  }
  const auto before = std::find_if(state.bar.begin(), state.bar.end(),
                                   [beforeID](const auto* m) { return m->id == beforeID; });
  state.bar.insert(before, menu);
}

void DeleteMenu(MenuID menuID) {
  menus::MenuState& state = menus::State();
  for (std::vector<OpaqueMenuRef*>* list : {&state.bar, &state.hierarchical}) {
    const auto found =
        std::find_if(list->begin(), list->end(),
                     [menuID](const OpaqueMenuRef* menu) { return menu->id == menuID; });
    if (found == list->end()) continue;
    (*found)->installed = false;
    list->erase(found);
    return;
  }
}
