/*
 * Looks up a window's dialog and reports its update state, false without a MacDialog.
 */
#include "carbon/dialogs/DialogWindows.h"

#include "carbon/dialogs/MacDialog.h"

bool IsDialogWindowUpdating(WindowRef window) {
  const auto* dialog = dynamic_cast<const MacDialog*>(FindDialogByWindow(window));
  return dialog != nullptr && dialog->IsUpdating();
}
