// A menu's items. Item 0 is the title for the enabled flags; any index past the count gives the
// neutral result.
#include <algorithm>
#include <cstring>

#include "core/Arguments.h"
#include "mac/MacErrors.h"
#include "menus/MenuRecord.h"

namespace menus {

namespace {

// The title's flag for item 0, else the item's; null for an index past the count.
bool* EnabledFlag(OpaqueMenuRef& menu, MenuItemIndex item) {
  if (item == 0) return &menu.titleEnabled;
  OpaqueMenuRef::Item* record = ItemAt(menu, item);
  return record == nullptr ? nullptr : &record->enabled;
}

void SetEnabled(MenuRef theMenu, MenuItemIndex item, bool enabled, const char* api) {
  OpaqueMenuRef* menu = VerifyMenu(theMenu, api);
  if (menu == nullptr) return;
  if (bool* flag = EnabledFlag(*menu, item)) *flag = enabled;
}

// The item's record when the menu is live, the output given and the index within the count.
const OpaqueMenuRef::Item* ItemToRead(MenuRef theMenu, MenuItemIndex item, const void* out,
                                      const char* api) {
  OpaqueMenuRef* menu = VerifyMenu(theMenu, api);
  if (menu == nullptr || !core::Given(out, api)) return nullptr;
  return ItemAt(*menu, item);
}

}  // namespace

}  // namespace menus

MenuID GetMenuID(MenuRef menu) {
  const OpaqueMenuRef* record = menus::VerifyMenu(menu, "GetMenuID");
  return record == nullptr ? 0 : record->id;
}

UInt16 CountMenuItems(MenuRef theMenu) {
  const OpaqueMenuRef* menu = menus::VerifyMenu(theMenu, "CountMenuItems");
  return menu == nullptr ? 0 : static_cast<UInt16>(menu->items.size());
}

Boolean IsMenuItemEnabled(MenuRef theMenu, MenuItemIndex item) {
  OpaqueMenuRef* menu = menus::VerifyMenu(theMenu, "IsMenuItemEnabled");
  if (menu == nullptr) return false;
  const bool* flag = menus::EnabledFlag(*menu, item);
  return flag != nullptr && *flag;
}

void EnableMenuItem(MenuRef theMenu, MenuItemIndex item) {
  menus::SetEnabled(theMenu, item, true, "EnableMenuItem");
}

void DisableMenuItem(MenuRef theMenu, MenuItemIndex item) {
  menus::SetEnabled(theMenu, item, false, "DisableMenuItem");
}

// An empty string for the title's index or one past the count.
void GetMenuItemText(MenuRef theMenu, MenuItemIndex item, Str255 itemString) {
  constexpr const char* kApi = "GetMenuItemText";
  if (!core::Given(itemString, kApi)) return;
  itemString[0] = 0;
  OpaqueMenuRef* menu = menus::VerifyMenu(theMenu, kApi);
  if (menu == nullptr) return;
  const OpaqueMenuRef::Item* record = menus::ItemAt(*menu, item);
  if (record == nullptr) return;
  const std::size_t length = std::min<std::size_t>(record->text.size(), 255);
  itemString[0] = static_cast<unsigned char>(length);
  std::memcpy(itemString + 1, record->text.data(), length);
}

OSStatus GetMenuItemCommandID(MenuRef inMenu, MenuItemIndex inItem, MenuCommand* outCommandID) {
  const OpaqueMenuRef::Item* record =
      menus::ItemToRead(inMenu, inItem, outCommandID, "GetMenuItemCommandID");
  if (record == nullptr) return paramErr;
  *outCommandID = record->command;
  return noErr;
}

void GetItemIcon(MenuRef theMenu, MenuItemIndex item, SInt16* iconIndex) {
  if (const OpaqueMenuRef::Item* record =
          menus::ItemToRead(theMenu, item, iconIndex, "GetItemIcon"))
    *iconIndex = record->icon;
}

void GetItemMark(MenuRef theMenu, MenuItemIndex item, SInt16* markChar) {
  if (const OpaqueMenuRef::Item* record = menus::ItemToRead(theMenu, item, markChar, "GetItemMark"))
    *markChar = record->mark;
}
