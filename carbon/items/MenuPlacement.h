#pragma once

#include <cstdint>

#include <mac/MacWindows.h>
#include <mac/Menus.h>
#include <mac/QuickDraw.h>

#include "frame/NoCopy.h"

// Pops the menu up at the anchor (screen coordinates): below it (at its bottom, one pixel in
// from its left) or beside it (one pixel in from its top-right corner), kept inside the available
// bounds of the anchor's screen inset by 10; a menu too wide beside opens to the anchor's left.
// Answers the menu id in the high 16 bits and the item in the low 16, 0 when nothing was chosen.
// A device handle without contents throws 'Parm'.
int32_t PopUpMenuAt(MenuRef menu, const Rect& anchor, bool below);

// Makes the menu manager measure and draw menus in another font while it lives; the system font
// family and size are restored however the block ends.
class SwapSystemFont : public Tessel::NoCopy {
 public:
  // The font of an item's font code (forced Roman or not).
  SwapSystemFont(int32_t fontCode, bool forceRoman);
  // The text font and size of the window's port; the system font 1 stands for the application
  // font.
  explicit SwapSystemFont(WindowRef window);
  ~SwapSystemFont();

 private:
  static void Apply(int16_t family, int16_t size);

  int16_t savedFamily_;
  int16_t savedSize_;
};
