// The dialogs in the platform's window order.
#include "carbon/dialogs/MacDialog.h"
#include "model/dialogs/ZEKDialogList.h"

ZEKDialog* FindDialogByWindow(WindowRef window) {
  return ZEKDialogList::Global().FindByWindow(window);
}

ZEKDialog* FindAdjacentDialog(WindowRef window, bool forward, bool singleStep) {
  if (forward) {
    for (WindowRef w = window != nullptr ? GetNextWindow(window) : GetWindowList(); w != nullptr;
         w = GetNextWindow(w)) {
      if (ZEKDialog* dialog = FindDialogByWindow(w)) return dialog;
      if (singleStep) break;
    }
    return nullptr;
  }
  ZEKDialog* last = nullptr;
  for (WindowRef w = GetWindowList(); w != nullptr; w = GetNextWindow(w)) {
    if (w == window) return last;
    if (ZEKDialog* dialog = FindDialogByWindow(w)) last = dialog;
    if (singleStep) return last;
  }
  return window == nullptr ? last : nullptr;
}

ZEKDialog* GetFrontmostDialog() {
  return FindAdjacentDialog(nullptr, true, false);
}

ZEKDialog* GetBackmostDialog() {
  return FindAdjacentDialog(nullptr, false, false);
}

ZEKDialog* MacDialog::GetAdjacentDialog(bool forward, bool singleStep) {
  WindowRef window = GetWindowRef();
  return window != nullptr ? FindAdjacentDialog(window, forward, singleStep) : nullptr;
}
