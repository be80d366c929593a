// The stand-in's 'MENU' reader over any bytes, and the item readers over what it makes: a menu
// comes back only for whole data, with at most 32767 items whose texts fit a Pascal string. The
// same bytes, as AppendMenu's text, build a menu item by item, and a pop-up shows every item.
#include <cstdint>
#include <vector>

#include <algorithm>

#include <mac/Menus.h>
#include <mac/Resources.h>
#include <sim/Menus.h>

#include "FuzzWorld.h"

namespace {

constexpr SInt16 kMenuID = 128;
// The ID, width, height, definition ID, filler and enable flags, then the title's length byte.
constexpr std::size_t kSmallestMenu = 15;
constexpr UInt16 kMaxItems = 32767;
constexpr SInt16 kWidthPadding = 40;

// AppendMenu over the first 255 bytes: no more items than ';'-separated texts, each a separator
// or non-empty, and a pop-up snapshot of all of them.
void AppendAndShow(const uint8_t* data, size_t size) {
  MenuRef menu = NewMenu(kMenuID, reinterpret_cast<ConstStr255Param>("\x01T"));
  Str255 text;
  text[0] = static_cast<unsigned char>(std::min<size_t>(size, 255));
  std::copy(data, data + text[0], text + 1);
  AppendMenu(menu, text);
  const UInt16 count = CountMenuItems(menu);
  Require(count <= std::count(text + 1, text + 1 + text[0], ';') + 1);
  for (MenuItemIndex item = 1; item <= count; ++item) {
    Str255 itemText;
    GetMenuItemText(menu, item, itemText);
    Require(itemText[0] > 0);
  }
  sim::DismissPopUp();
  Require(PopUpMenuSelect(menu, 0, 0, 0) == 0);
  Require(sim::PopUps().back().menu.items.size() == count);
  DisposeMenu(menu);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sim::WorldConfig config;
  config.keepTombstones = false;
  sim::Reset(config);
  sim::AddResourceFile("fuzz").Add(FourCC("MENU"), kMenuID,
                                   std::vector<uint8_t>(data, data + size));
  AppendAndShow(data, size);
  MenuRef menu = GetMenu(kMenuID);
  if (menu == nullptr) return 0;
  Require(size >= kSmallestMenu);
  const UInt16 count = CountMenuItems(menu);
  Require(count <= kMaxItems);
  for (MenuItemIndex item = 0; item <= count + 1; ++item) {
    Str255 text;
    GetMenuItemText(menu, item, text);
    SInt16 icon = -1;
    SInt16 mark = -1;
    GetItemIcon(menu, item, &icon);
    GetItemMark(menu, item, &mark);
    const bool inside = item >= 1 && item <= count;
    Require(inside ? text[0] > 0 && icon >= 0 && icon <= 255 && mark >= 0 && mark <= 255
                   : text[0] == 0 && icon == -1 && mark == -1);
    IsMenuItemEnabled(menu, item);
  }
  CalcMenuSize(menu);
  Require(GetMenuWidth(menu) >= kWidthPadding && GetMenuHeight(menu) >= 0);
  DisposeMenu(menu);
  return 0;
}
