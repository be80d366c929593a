/*
 * Works as its base popup list does, under another type name, which is set once the base
 * constructor has run.
 */
#include "carbon/items/MacScrollingPopupList.h"

MacScrollingPopupList::MacScrollingPopupList(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds,
                                             InitProc initProc, uintptr_t userData,
                                             uint32_t options)
    : MacPopupList(dialog, id, bounds, initProc, userData, options) {
  SetItemType(kTypeName);
}

MacScrollingPopupList::~MacScrollingPopupList() {
  BeginDestroy();
}
