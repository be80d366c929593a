// The dialogs in the platform's window order.
#include "carbon/dialogs/MacDialog.h"
#include "model/dialogs/ZEKDialogList.h"

ZEKDialog* FindDialogByWindow(WindowRef window) {
  return ZEKDialogList::Global().FindByWindow(window);
}

ZEKDialog* FindAdjacentDialog(WindowRef window, ZEKDialog::WindowSide side,
                              ZEKDialog::WindowReach reach) {
  const bool singleStep = reach == ZEKDialog::WindowReach::kNextWindowOnly;
  if (side == ZEKDialog::WindowSide::kBehind) {
    for (WindowRef w = window != nullptr ? GetNextWindow(window) : GetWindowList(); w != nullptr;
         w = GetNextWindow(w)) {
      if (ZEKDialog* dialog = FindDialogByWindow(w)) return dialog;
      if (singleStep) break;
    }
    return nullptr;
  }
  // The window list runs front to back, so the nearest dialog in front is the last one met before
  // the window: with A, X, B and no dialog for X, asking for B gives A.
  ZEKDialog* last = nullptr;
  for (WindowRef w = GetWindowList(); w != nullptr; w = GetNextWindow(w)) {
    if (w == window) return last;
    if (ZEKDialog* dialog = FindDialogByWindow(w)) last = dialog;
    if (singleStep) return last;
  }
  // Reaching the end leaves the backmost dialog for a null window, but a window that is not in the
  // list has no neighbour to answer.
  return window == nullptr ? last : nullptr;
}

ZEKDialog* GetFrontmostDialog() {
  return FindAdjacentDialog(nullptr, ZEKDialog::WindowSide::kBehind,
                            ZEKDialog::WindowReach::kNearestDialog);
}

ZEKDialog* GetBackmostDialog() {
  return FindAdjacentDialog(nullptr, ZEKDialog::WindowSide::kInFront,
                            ZEKDialog::WindowReach::kNearestDialog);
}

ZEKDialog* MacDialog::GetAdjacentDialog(WindowSide side, WindowReach reach) {
  WindowRef window = GetWindowRef();
  // A null window would make the search cover the whole list and answer the frontmost or backmost
  // dialog, so it stops here.
  return window != nullptr ? FindAdjacentDialog(window, side, reach) : nullptr;
}
