/*
 * Builds an entry's text popup, whose local rectangle is worked out from its bounds at each call.
 */
#include "model/lists/ZEKEntryPopupDisplay.h"

ZEKEntryPopupDisplay::ZEKEntryPopupDisplay(const ZEKString& text, const ZEKRect& bounds,
                                           uintptr_t ownerWord)
    : ZEKPopupDisplay(text, bounds, ownerWord) {}

ZEKRect ZEKEntryPopupDisplay::GetLocalRect() const {
  ZEKRect rect = GetBoundsRect();
  ScreenToLocalRect(rect);
  return rect;
}
