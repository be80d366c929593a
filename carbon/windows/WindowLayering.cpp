// Showing, activating and hiliting windows in their layers: modal dialogs in front of everything,
// floating windows above documents.
#include <mac/Events.h>

#include "carbon/windows/LayerSettings.h"
#include "carbon/windows/OSStatusException.h"
#include "carbon/windows/RegionHolder.h"
#include "carbon/windows/WindowLayer.h"
#include "frame/PlatformWindowClosing.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"

namespace {

// Dialog styles whose windows go straight in front of a modal window in front.
bool GoesInFrontOfModal(int32_t style) {
  switch (style) {
    case 0:
    case 1:
    case ZEKDialog::kPopupStyle:
    case 8:
    case ZEKDialog::kPopupModalStyle:
    case 10:
      return true;
    default:
      return false;
  }
}

// The last window of the run of modal windows that starts at the front window.
WindowRef LastFrontModalWindow(WindowRef front) {
  WindowRef last = front;
  // The run ends at the first window that is not modal or at the end of the list, as null is not
  // modal. For modal, modal, document from the front, the second window is the answer.
  for (WindowRef next = GetNextWindow(last); IsModalWindowKind(next); next = GetNextWindow(last)) {
    last = next;
  }
  return last;
}

void ShowInFrontOfModal(WindowRef window, WindowRef front, int32_t style) {
  BringToFront(window);
  ShowHide(window, true);
  // SetWindowActive skips SelectWindow for this style, so the dialog is activated and the window
  // hilited without being selected.
  if (style == ZEKDialog::kPopupModalStyle) {
    SetWindowActive(window, true);
    return;
  }
  // From 10.0 on a popup is only shown: it is not activated, and the modal window is not moved.
  if (style == ZEKDialog::kPopupStyle && LayerSystemVersion() >= kSystem100) return;
  // Puts the former front window directly behind this one; a window already in front has nothing
  // to move.
  if (front != window) SendBehind(front, window);
  ActivateWindowAndDialog(window);
}

bool IsHostWindowDialog(const ZEKDialog* dialog) {
  return dialog != nullptr && dialog->GetDialogStyle() == ZEKDialog::kHostWindowStyle;
}

void GetWindowRegionBounds(WindowRef window, WindowRegionCode code, Rect& bounds) {
  RegionHolder region;
  // A platform error throws before bounds is written, so the caller's rectangle stays as it was.
  ThrowIfOSStatus(GetWindowRegion(window, code, region.Get()));
  GetRegionBounds(region.Get(), &bounds);
}

}  // namespace

void ShowWindowLayered(WindowRef window) {
  const ZEKDialog* dialog = FindDialogOfWindow(window);
  const WindowRef front = FrontWindow();
  const bool modalInFront = IsModalWindowKind(front);
  if (modalInFront && dialog != nullptr && GoesInFrontOfModal(dialog->GetDialogStyle())) {
    ShowInFrontOfModal(window, front, dialog->GetDialogStyle());
    return;
  }
  // Only a modal front window starts a run, so front is never null in this call.
  const WindowRef lastModal = modalInFront ? LastFrontModalWindow(front) : nullptr;
  const bool floating = IsFloatingWindowClass(window);
  WindowRef target = floating ? FrontWindow() : FrontNonFloatingWindow();
  // A hidden window that is itself the target would end at the return below and stay hidden.
  // Taking the next window avoids that and names the one to deactivate.
  if (!floating && !IsWindowVisible(window) && target == window) target = GetNextWindow(window);
  // Already at the front of its layer: at most the hilite is missing, and nothing is reordered or
  // activated.
  if (target == window) {
    if (!IsWindowHilited(window)) HiliteWindow(window, true);
    return;
  }
  if (floating) {
    // Just behind the modal windows, else in front of its layer.
    if (modalInFront) {
      SendBehind(window, lastModal);
    } else {
      BringToFront(window);
    }
  } else if (target != nullptr && !modalInFront) {
    // Keeps its place in the list.
    DeactivatePlatformWindow(target);
  }
  ShowHide(window, true);
  // Behind a modal window the new one is shown but stays inactive, and no other window was
  // deactivated for it.
  if (!modalInFront) ActivateWindowAndDialog(window);
}

void SetWindowActive(WindowRef window, bool active) {
  SetDialogWindowHilite(window, active);
  const ZEKDialog* dialog = FindDialogOfWindow(window);
  // For a host window only the dialog is told; platform selection and hilite are left alone.
  if (IsHostWindowDialog(dialog)) return;
  if (active && (dialog == nullptr || dialog->GetDialogStyle() != ZEKDialog::kPopupModalStyle)) {
    SelectWindow(window);
  }
  HiliteWindow(window, active);
}

void ActivateWindowAndDialog(WindowRef window) {
  ZEKDialog* dialog = FindDialogOfWindow(window);
  // A host-window dialog is not told here, yet its window is still activated below.
  if (dialog != nullptr && !IsHostWindowDialog(dialog)) dialog->Activate(true);
  ActivateWindow(window, true);
}

void DeactivatePlatformWindow(WindowRef window) {
  // Reaches the platform window only; SetWindowActive with false also tells the dialog or the
  // host.
  ActivateWindow(window, false);
}

void SetDialogWindowHilite(WindowRef window, bool hilite) {
  if (ZEKDialog* dialog = FindDialogOfWindow(window)) {
    dialog->Activate(hilite);
    return;
  }
  // A window without a dialog is reported to the host as an activate event, with activeFlag set
  // for hilite and clear otherwise. Without a context or procedure nothing happens.
  const ZEKContext* context = ZEKContext::Get();
  if (context == nullptr || context->GetWindowLayerProc() == nullptr) return;
  const EventRecord event{activateEvt, reinterpret_cast<uintptr_t>(window), 0, Point{0, 0},
                          static_cast<UInt16>(hilite ? activeFlag : 0)};
  context->GetWindowLayerProc()(&event, 0);
}

WindowRef GetLastFloatingWindow() {
  WindowRef last = nullptr;
  for (WindowRef window = GetWindowList(); window != nullptr; window = GetNextWindow(window)) {
    // The list runs from front to back, so the last match is the rearmost floating window, hidden
    // ones included. Null means there is none.
    if (IsFloatingWindowClass(window)) last = window;
  }
  return last;
}

WindowRef GetFrontNonFloatingWindow() {
  return FrontNonFloatingWindow();
}

WindowRef GetFrontFloatingWindow() {
  // Looks for visible windows of this one class; utility, help, sheet and toolbar windows are not
  // found, though IsFloatingWindowClass accepts them.
  return GetFrontWindowOfClass(kFloatingWindowClass, true);
}

void HidePlatformWindow(WindowRef window) {
  HideWindow(window);
}

void ShowPlatformWindow(WindowRef window) {
  ShowWindow(window);
}

void SelectPlatformWindow(WindowRef window) {
  SelectWindow(window);
}

void DisposePlatformWindow(WindowRef window) {
  // Told before the disposal, while the window reference is still valid.
  TellPlatformWindowClosing(window);
  DisposeWindow(window);
}

void GetWindowStructureBounds(WindowRef window, Rect& bounds) {
  GetWindowRegionBounds(window, kWindowStructureRgn, bounds);
}

void GetWindowContentBounds(WindowRef window, Rect& bounds) {
  GetWindowRegionBounds(window, kWindowContentRgn, bounds);
}
