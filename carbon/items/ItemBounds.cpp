/*
 * Finds the item's MacDialog and passes on the item's current bounds as a platform rectangle.
 */
#include "carbon/items/ItemBounds.h"

#include "carbon/dialogs/MacDialog.h"
#include "carbon/windows/MacRect.h"
#include "model/dialogs/ZEKItem.h"

namespace {

MacDialog* PlatformDialogOf(const ZEKItem& item) {
  // The cast gives null both for a missing parent and for another kind of dialog, so callers need
  // one test.
  return dynamic_cast<MacDialog*>(item.GetParentDialog());
}

}  // namespace

void InvalidateItemBounds(const ZEKItem& item) {
  if (MacDialog* dialog = PlatformDialogOf(item)) {
    dialog->InvalidateWindowRect(ToMacRect(item.GetBoundsRect()));
  }
}

void ValidateItemBounds(const ZEKItem& item) {
  if (MacDialog* dialog = PlatformDialogOf(item))
    dialog->ValidateRect(ToMacRect(item.GetBoundsRect()));
}
