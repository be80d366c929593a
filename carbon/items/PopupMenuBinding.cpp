/*
 * Replaces a popup control's menu with a newly built one and fits the control's limits and value
 * to it.
 */
#include "carbon/items/PopupMenuBinding.h"

#include <algorithm>

#include "carbon/items/MacMenuList.h"

PopupMenuBinding::PopupMenuBinding(MacMenuList& list, ControlRef control)
    : menu_(control != nullptr ? list.BuildMenu() : nullptr) {
  if (menu_ == nullptr) return;
  MenuRef previous = GetControlPopupMenuHandle(control);
  SetControlPopupMenuHandle(control, menu_);
  // Disposed only after the new menu is attached, so the control never refers to a dead one.
  if (previous != nullptr) DisposeMenu(previous);
  const SInt32 maximum = CountMenuItems(menu_);
  const SInt32 minimum = maximum > 0 ? 1 : 0;
  SetControl32BitMaximum(control, maximum);
  SetControl32BitMinimum(control, minimum);
  SetControlValue(
      control, static_cast<SInt16>(std::clamp<SInt32>(GetControlValue(control), minimum, maximum)));
}
