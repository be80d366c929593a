// The menu bar calls. GetMenuBar answers a copy the caller owns; InvalMenuBar and HiliteMenu are
// recorded, as nothing draws the menu bar but a screen snapshot.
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

// Null for an ID the menu bar does not hold.
MenuRef GetMenuHandle(MenuID menuID) {
  for (OpaqueMenuRef* menu : menus::State().bar) {
    if (menu->id == menuID) return menu;
  }
  return nullptr;
}

void DeleteMenu(MenuID menuID) {
  std::vector<OpaqueMenuRef*>& bar = menus::State().bar;
  const auto found = std::find_if(
      bar.begin(), bar.end(), [menuID](const OpaqueMenuRef* menu) { return menu->id == menuID; });
  if (found != bar.end()) bar.erase(found);
}
