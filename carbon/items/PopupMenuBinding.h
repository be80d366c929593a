#pragma once

#include <mac/Controls.h>
#include <mac/Menus.h>

#include "frame/NoCopy.h"

class MacMenuList;

// Gives a popup button a fresh menu of the list before it draws, enables or tracks: the previous
// menu is disposed, the new one attached, the limits set to 1 up to the item count (0 to 0 for
// an empty menu) and the value clamped into them. When no menu can be made the control keeps
// what it had. Nothing is undone at the end.
class PopupMenuBinding : public Tessel::NoCopy {
 public:
  PopupMenuBinding(MacMenuList& list, ControlRef control);

  // The attached menu; null when none could be made.
  MenuRef GetMenu() const { return menu_; }

 private:
  MenuRef menu_;
};
