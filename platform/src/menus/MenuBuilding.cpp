// Building menus item by item: new menus, appended and inserted items, texts, marks, icons,
// command IDs, attributes and submenus. A menu never holds more than kMaxItems items; what would
// pass that is dropped.
#include <algorithm>
#include <memory>
#include <string_view>

#include "controls/ControlText.h"
#include "core/Arguments.h"
#include "core/FaultList.h"
#include "core/Records.h"
#include "encodings/Encodings.h"
#include "mac/MacErrors.h"
#include "menus/MenuRecord.h"

namespace menus {

namespace {

// These two states live in an item's enabled and iconEnabled flags, so SetAttributes strips their
// bits from the stored attributes, and GetMenuItemAttributes adds them back from the flags.
constexpr MenuItemAttributes kDisabledAttributes =
    kMenuItemAttrDisabled | kMenuItemAttrIconDisabled;

// The first byte of a Pascal string is its length, from 0 to 255, and the text follows. The view
// points into the caller's string, so it lasts only as long as that does.
std::string_view BytesOf(ConstStr255Param text) {
  return {reinterpret_cast<const char*>(text + 1), text[0]};
}

// One item of AppendMenu's text: a leading "(" disables it, and a text starting with "-" is a
// separator, disabled like those of menus read from resources.
OpaqueMenuRef::Item ItemOf(std::string_view text) {
  bool enabled = true;
  // The parenthesis goes before the dash is looked for, so "(-" becomes a separator too, while
  // "(Cut" becomes a disabled item reading "Cut". A lone "(" leaves a disabled item with empty
  // text.
  if (!text.empty() && text.front() == '(') {
    enabled = false;
    text.remove_prefix(1);
  }
  OpaqueMenuRef::Item item{std::string(text), enabled, 0};
  if (!text.empty() && text.front() == '-') {
    // Whatever follows the dash is dropped: "-abc" is stored as "-".
    item.text = "-";
    item.enabled = false;
    item.attributes = kMenuItemAttrSeparator;
  }
  return item;
}

// Writes both forms of the text together. UnitsOf prefers the unicode one, so changing only the
// MacRoman bytes would leave the old text showing there.
void SetText(OpaqueMenuRef::Item& item, CFStringRef text) {
  const std::vector<UniChar> units = controls::UnitsOf(text);
  item.unicode.assign(units.begin(), units.end());
  item.text = encodings::Encode(item.unicode, kCFStringEncodingMacRoman).bytes;
}

void SetAttributes(OpaqueMenuRef::Item& item, MenuItemAttributes set, MenuItemAttributes clear) {
  // The flags are folded into the bits first, so a state that neither set nor clear names
  // survives. Clear is applied last and wins: a disabled bit in both arguments leaves the item
  // enabled.
  MenuItemAttributes all = item.attributes | (item.enabled ? 0 : kMenuItemAttrDisabled) |
                           (item.iconEnabled ? 0 : kMenuItemAttrIconDisabled);
  all = (all | set) & ~clear;
  item.enabled = (all & kMenuItemAttrDisabled) == 0;
  item.iconEnabled = (all & kMenuItemAttrIconDisabled) == 0;
  item.attributes = all & ~kDisabledAttributes;
}

// The item of a live menu, for the calls that answer a status.
OpaqueMenuRef::Item* ItemToChange(MenuRef reference, MenuItemIndex index, const char* api) {
  // Null stands for a menu that is not live, which VerifyMenu reports, and for an index outside 1
  // to the count, which goes unreported. The pointer leads into the menu's item vector, so adding
  // items can make it stale.
  OpaqueMenuRef* menu = VerifyMenu(reference, api);
  return menu == nullptr ? nullptr : ItemAt(*menu, index);
}

// Changes the item of a live menu; a bad index is ignored.
template <class Write>
void ChangeItem(MenuRef reference, MenuItemIndex index, const char* api, Write&& write) {
  if (OpaqueMenuRef::Item* item = ItemToChange(reference, index, api)) write(*item);
}

}  // namespace

}  // namespace menus

MenuRef NewMenu(MenuID menuID, ConstStr255Param menuTitle) {
  if (core::InjectedFailure(sim::Api::NewMenu)) return nullptr;
  std::string title;
  // A null title is accepted and gives an empty one.
  if (menuTitle != nullptr) title = menus::BytesOf(menuTitle);
  // Owned by the caller, the menu counts as a leak until DisposeMenu. It starts without items and
  // in no menu list; InsertMenu installs it.
  return core::AddRecord(std::make_unique<OpaqueMenuRef>(
      menuID, std::move(title), std::vector<OpaqueMenuRef::Item>{}, OpaqueMenuRef::Owner::kCaller));
}

void AppendMenu(MenuRef menu, ConstStr255Param data) {
  constexpr const char* kApi = "AppendMenu";
  OpaqueMenuRef* record = menus::VerifyMenu(menu, kApi);
  if (record == nullptr || !core::Given(data, kApi)) return;
  std::string_view rest = menus::BytesOf(data);
  while (!rest.empty()) {
    // Without a further semicolon find gives npos, which min turns into the rest's length. For
    // "Cut;Copy" end is 3 and four characters go, leaving "Copy"; then end is 4 and the removal is
    // held to 4, which ends the loop.
    const std::size_t end = std::min(rest.find(';'), rest.size());
    const std::string_view text = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    // Empty pieces add nothing, so "A;;B" gives two items.
    if (text.empty()) continue;
    if (record->items.size() == menus::kMaxItems) return;
    record->items.push_back(menus::ItemOf(text));
  }
}

OSStatus InsertMenuItemTextWithCFString(MenuRef menu, CFStringRef inString, MenuItemIndex afterItem,
                                        MenuItemAttributes attributes, MenuCommand commandID) {
  constexpr const char* kApi = "InsertMenuItemTextWithCFString";
  OpaqueMenuRef* record = menus::VerifyMenu(menu, kApi);
  if (record == nullptr || !core::Given(inString, kApi)) return paramErr;
  // A full menu is refused with an error here, while AppendMenu stops silently.
  if (record->items.size() == menus::kMaxItems) return paramErr;
  OpaqueMenuRef::Item item{{}, true, commandID};
  menus::SetText(item, inString);
  // The new item starts enabled with no attributes, so the argument alone decides its state.
  menus::SetAttributes(item, attributes, 0);
  // Item n sits at position n - 1, so inserting after item 2 means position 2, and the new item
  // becomes item 3. Zero puts it first, and an index past the count puts it last.
  const std::size_t at = std::min<std::size_t>(afterItem, record->items.size());
  record->items.insert(record->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
  return noErr;
}

OSStatus SetMenuItemTextWithCFString(MenuRef menu, MenuItemIndex item, CFStringRef inString) {
  constexpr const char* kApi = "SetMenuItemTextWithCFString";
  OpaqueMenuRef::Item* record = menus::ItemToChange(menu, item, kApi);
  if (record == nullptr || !core::Given(inString, kApi)) return paramErr;
  // Only the text changes; mark, command, attributes and submenu stay.
  menus::SetText(*record, inString);
  return noErr;
}

OSStatus SetMenuItemCommandID(MenuRef inMenu, MenuItemIndex inItem, MenuCommand inCommandID) {
  OpaqueMenuRef::Item* record = menus::ItemToChange(inMenu, inItem, "SetMenuItemCommandID");
  if (record == nullptr) return paramErr;
  record->command = inCommandID;
  return noErr;
}

OSStatus ChangeMenuItemAttributes(MenuRef menu, MenuItemIndex item,
                                  MenuItemAttributes setTheseAttributes,
                                  MenuItemAttributes clearTheseAttributes) {
  OpaqueMenuRef::Item* record = menus::ItemToChange(menu, item, "ChangeMenuItemAttributes");
  if (record == nullptr) return paramErr;
  menus::SetAttributes(*record, setTheseAttributes, clearTheseAttributes);
  return noErr;
}

OSStatus GetMenuItemAttributes(MenuRef menu, MenuItemIndex item,
                               MenuItemAttributes* outAttributes) {
  constexpr const char* kApi = "GetMenuItemAttributes";
  const OpaqueMenuRef::Item* record = menus::ItemToChange(menu, item, kApi);
  if (record == nullptr || !core::Given(outAttributes, kApi)) return paramErr;
  *outAttributes = record->attributes | (record->enabled ? 0 : kMenuItemAttrDisabled) |
                   (record->iconEnabled ? 0 : kMenuItemAttrIconDisabled);
  return noErr;
}

void CheckMenuItem(MenuRef theMenu, MenuItemIndex item, Boolean checked) {
  menus::ChangeItem(theMenu, item, "CheckMenuItem", [&](OpaqueMenuRef::Item& record) {
    // Unchecking removes whatever mark the item has, including one from SetItemMark.
    record.mark = checked != 0 ? static_cast<UInt8>(checkMark) : UInt8{0};
  });
}

void SetItemMark(MenuRef theMenu, MenuItemIndex item, CharParameter markChar) {
  menus::ChangeItem(theMenu, item, "SetItemMark", [&](OpaqueMenuRef::Item& record) {
    record.mark = static_cast<UInt8>(markChar);
  });
}

void SetItemIcon(MenuRef theMenu, MenuItemIndex item, short iconIndex) {
  menus::ChangeItem(theMenu, item, "SetItemIcon", [&](OpaqueMenuRef::Item& record) {
    // Only the low byte is kept, so 257 is stored as 1.
    record.icon = static_cast<UInt8>(iconIndex);
  });
}

OSStatus SetMenuItemHierarchicalMenu(MenuRef inMenu, MenuItemIndex inItem, MenuRef inHierMenu) {
  constexpr const char* kApi = "SetMenuItemHierarchicalMenu";
  OpaqueMenuRef::Item* record = menus::ItemToChange(inMenu, inItem, kApi);
  if (record == nullptr) return paramErr;
  OpaqueMenuRef* submenu = nullptr;
  // A null submenu detaches the present one. One that is not live fails before anything is
  // written, so the item keeps its earlier submenu.
  if (inHierMenu != nullptr) {
    submenu = menus::VerifyMenu(inHierMenu, kApi);
    if (submenu == nullptr) return paramErr;
  }
  record->submenu = submenu;
  return noErr;
}

// A submenu disposed since it was set reads as none.
OSStatus GetMenuItemHierarchicalMenu(MenuRef inMenu, MenuItemIndex inItem, MenuRef* outHierMenu) {
  constexpr const char* kApi = "GetMenuItemHierarchicalMenu";
  const OpaqueMenuRef::Item* record = menus::ItemToChange(inMenu, inItem, kApi);
  if (record == nullptr || !core::Given(outHierMenu, kApi)) return paramErr;
  *outHierMenu = menus::IsLive(record->submenu) ? record->submenu : nullptr;
  return noErr;
}
