/*
 * Makes, disposes of and pops up platform menus for lists. The helpers keep no state: the caller
 * holds the menu from NewEmptyMenu and passes it back to append items, pop it up or dispose of it.
 * A pop-up's answer comes back packed in 32 bits, which SplitChoice takes apart.
 */
#include "carbon/items/MenuBuilding.h"

#include <mac/QuickDraw.h>

#include "carbon/items/MenuPlacement.h"
#include "carbon/items/ZEKPopupMenu.h"
#include "carbon/windows/MacRect.h"
#include "frame/Geometry.h"
#include "model/dialogs/ZEKBase.h"
#include "model/dialogs/ZEKItem.h"

namespace MenuBuilding {

namespace {

constexpr int16_t kFirstIconResource = 256;
constexpr int16_t kMaxIconNumber = 255;
constexpr int16_t kAnchorSlop = 3;

}  // namespace

Choice SplitChoice(int32_t result) {
  // The shift is done unsigned so that no sign bits are dragged in: 0x00800003 gives menu 128,
  // item 3.
  const auto bits = static_cast<uint32_t>(result);
  return {static_cast<int16_t>(static_cast<uint16_t>(bits >> 16)), static_cast<uint16_t>(bits)};
}

int16_t IconNumber(int32_t pictureID) {
  // Subtracting in 64 bits keeps very negative ids from overflowing. 257 gives 1 and 511 gives
  // 255, while 256 and 512 give 0.
  const int64_t number = int64_t{pictureID} - kFirstIconResource;
  return number >= 1 && number <= kMaxIconNumber ? static_cast<int16_t>(number) : 0;
}

MenuRef NewEmptyMenu(int16_t id) {
  static const unsigned char kEmptyTitle[] = {0};
  return NewMenu(id, kEmptyTitle);
}

void AppendSeparator(MenuRef menu) {
  // A Pascal string of length 2: AppendMenu reads the parenthesis as "disabled" and the hyphen as
  // a dividing line.
  static const unsigned char kSeparator[] = {2, '(', '-'};
  AppendMenu(menu, kSeparator);
}

void AppendPlaceholder(MenuRef menu) {
  static const unsigned char kPlaceholder[] = {1, ' '};
  AppendMenu(menu, kPlaceholder);
}

void RemoveInstalled(MenuRef menu) {
  const MenuID id = GetMenuID(menu);
  if (GetMenuHandle(id) == menu) DeleteMenu(id);
}

void DisposeInstalled(MenuRef menu) {
  if (menu == nullptr) return;
  // Must come before the disposal, or the menu list would keep a freed menu.
  RemoveInstalled(menu);
  DisposeMenu(menu);
}

bool IsPullDownMenuItem(const ZEKItem* item) {
  return item != nullptr && item->IsItemType(ZEKPopupMenu::kTypeName) &&
         item->GetItemStyle() == ZEKPopupMenu::kPullDownStyle;
}

void ShowPopupMenuItemFor(ZEKItem* item, int32_t entries) {
  if (item == nullptr || !item->IsItemType(ZEKPopupMenu::kTypeName)) return;
  if (entries > 0) {
    item->Enable(true);
    item->Show(true);
  } else {
    item->Enable(false);
  }
}

int32_t PopUpAtPoint(MenuRef menu, const ZEKBase& owner, ZEKPoint point) {
  owner.LocalToScreenPoint(point);
  const ZEKRect around =
      ZEKGeometry::MakeRect(int64_t{point.h} - kAnchorSlop, int64_t{point.v} - kAnchorSlop,
                            int64_t{point.h} + kAnchorSlop, int64_t{point.v} + kAnchorSlop);
  const Rect anchor = ToMacRect(around);
  InitCursor();
  return PopUpMenuAt(menu, anchor, false);
}

}  // namespace MenuBuilding
