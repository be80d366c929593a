/*
 * Ties a popup button's value to the items of its menu. Setup reads a menu by ID and sets the
 * limits from 1 to its item count, and tracking pops the menu up and stores the chosen item's
 * number as the value. Both then pass the value through KeepValueInRange. A flag in the record
 * tells a menu the control read itself from one the caller handed over.
 */
#include "controls/PopupButton.h"

#include <algorithm>

#include "controls/ControlDrawing.h"
#include "menus/MenuRecord.h"
#include "window/WindowCoordinates.h"

namespace controls {

void KeepValueInRange(OpaqueControlRef& control) {
  if (control.kind != kControlKindPopupButton) return;
  // std::clamp needs its limits in order, so reversed ones give the minimum. A menu without items
  // has limits 1 and 0, which makes the value 1.
  control.value = control.maximum < control.minimum
                      ? control.minimum
                      : std::clamp(control.value, control.minimum, control.maximum);
}

void SetUpPopupButton(OpaqueControlRef& control, SInt16 menuID, SInt16 initialValue) {
  OpaqueMenuRef* menu =
      menuID == kControlPopupNoMenu ? nullptr : static_cast<OpaqueMenuRef*>(GetMenu(menuID));
  control.value = initialValue;
  if (menu != nullptr) {
    menu->owner = OpaqueMenuRef::Owner::kControl;
    control.popupMenu = menu;
    control.ownsPopupMenu = true;
    control.minimum = 1;
    control.maximum = static_cast<SInt32>(menu->items.size());
  }
  KeepValueInRange(control);
}

ControlPartCode TrackPopupButton(OpaqueControlRef& control) {
  OpaqueMenuRef* menu = control.popupMenu;
  if (!menus::IsLive(menu)) return kControlNoPart;
  HiliteControl(&control, kControlMenuPart);
  const Point topLeft =
      window::GlobalOf(*control.window, Point{control.bounds.top, control.bounds.left});
  const SInt32 choice = PopUpMenuSelect(menu, topLeft.v, topLeft.h,
                                        static_cast<short>(std::clamp(control.value, 0, 32767)));
  if (!IsLive(&control)) return kControlNoPart;
  HiliteControl(&control, kControlNoPart);
  // The menu ID is in the high half and the item in the low half: 0x00800003 means item 3 of menu
  // 128.
  const auto chosenMenu = static_cast<MenuID>(choice >> 16);
  const auto item = static_cast<MenuItemIndex>(choice & 0xFFFF);
  if (choice == 0 || !menus::IsLive(menu) || chosenMenu != menu->id || item < 1 ||
      item > menu->items.size())
    return kControlNoPart;
  control.value = item;
  KeepValueInRange(control);
  DrawIfShown(control);
  return kControlMenuPart;
}

}  // namespace controls

void SetControlPopupMenuHandle(ControlRef control, MenuRef popupMenu) {
  constexpr const char* kApi = "SetControlPopupMenuHandle";
  OpaqueControlRef* record = controls::VerifyControl(control, kApi);
  if (record == nullptr || record->kind != kControlKindPopupButton) return;
  OpaqueMenuRef* menu = nullptr;
  if (popupMenu != nullptr) {
    menu = menus::VerifyMenu(popupMenu, kApi);
    if (menu == nullptr) return;
  }
  // The menu the control read itself becomes the caller's along with the new one.
  if (record->ownsPopupMenu && menus::IsLive(record->popupMenu) && record->popupMenu != menu)
    record->popupMenu->owner = OpaqueMenuRef::Owner::kCaller;
  // Setting the same menu again keeps the ownership, and a different menu or null ends it.
  record->ownsPopupMenu = record->ownsPopupMenu && record->popupMenu == menu;
  record->popupMenu = menu;
}

MenuRef GetControlPopupMenuHandle(ControlRef control) {
  const OpaqueControlRef* record = controls::VerifyControl(control, "GetControlPopupMenuHandle");
  return record == nullptr ? nullptr : record->popupMenu;
}
