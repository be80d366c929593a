// Mouse-downs in a dialog window's frame: close and zoom boxes, drags, the palette menu and tabs.
#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

#include "carbon/dialogs/DialogContext.h"
#include "carbon/dialogs/MacDialog.h"
#include "carbon/windows/MacTracker.h"
#include "carbon/windows/PortSaver.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "model/dialogs/ZEKNotifier.h"

namespace {

constexpr const char* kMovedByDragNotifier = "ZEK Window Moved By Drag";
constexpr int32_t kPaletteMenuItemID = -5;
// FindWindow's codes for the palette definition's menu button and tabs.
constexpr WindowPartCode kPaletteMenuPart = 255;
constexpr WindowPartCode kFirstPaletteTabPart = 256;
constexpr WindowPartCode kLastPaletteTabPart = 510;

}  // namespace

bool MacDialog::HandleWindowFrameClick(const EventRecord& event) {
  const PortSaver port;
  WindowRef window = GetWindowRef();
  const WindowPartCode part = FindWindow(event.where, nullptr);
  if (window == nullptr) return false;
  if (part != inGoAway && part != inDrag) {
    // The activation's notifier may end the dialog.
    const ZEKSpace::CallbackTarget* handle = GetRef();
    Activate(true);
    if (!IsAlive(handle)) return true;
  }

  if (part == inGoAway) {
    if (TrackGoAway(window, event.where)) SendNotify(kCloseHitNotifier);
    return true;
  }
  if (part == inZoomIn || part == inZoomOut) {
    if (TrackBox(window, event.where, part)) SendNotify(kZoomHitNotifier);
    return true;
  }
  if (part == inDrag) {
    DragFrame(event);
    SendNotify(kMovedByDragNotifier);
    return true;
  }
  if (part == kPaletteMenuPart) {
    TrackPaletteMenu();
    return true;
  }
  if (part >= kFirstPaletteTabPart && part <= kLastPaletteTabPart) {
    if (IsEnabled()) ClickPaletteTab(event);
    return true;
  }
  return false;
}

void MacDialog::DragFrame(const EventRecord& event) {
  WindowRef window = GetWindowRef();
  if (DialogContext::SystemVersion() >= DialogContext::kSystem10) {
    // A popup in front goes away when another window moves.
    ZEKDialog* front = FindDialogByWindow(FrontWindow());
    if (front != nullptr && front->GetDialogStyle() == kPopupStyle) {
      front->SendNotify(kDeactivateWindowNotifier);
    }
  }
  if ((DialogContext::Options() & DialogContext::kPlatformFloatingOption) != 0) {
    const Rect anywhere{};
    DragWindow(window, event.where, &anywhere);
    return;
  }
  Rect limit{};
  GetRegionBounds(GetGrayRgn(), &limit);
  DragWindow(window, event.where, &limit);
  // Tab groups move together once palette records exist; the palette keeps where it went.
  if (IsTabbedPaletteStyle(GetDialogStyle()) && !IsModal()) {
    const ZEKRect bounds = GetBoundsRect();
    SetSavedPosition({bounds.top, bounds.left});
  }
}

void MacDialog::TrackPaletteMenu() {
  // The menu button is tracked as a popup menu item, which comes with the popup menus.
  if (GetItem(kPaletteMenuItemID) != nullptr) throw Tessel::KXErrException(kErrUnimplemented);
}

void MacDialog::ClickPaletteTab(const EventRecord& event) {
  MacTracker* tracker = GetCurrentMacTracker();
  if (tracker != nullptr &&
      IsDoubleClick(*tracker, TicksToMilliseconds(event.when), event.where, this)) {
    SendNotify(kCycleNotifier);
    ResetDoubleClickState(*tracker);
    return;
  }
  // Tracking a tab is the palette layer's, which comes with palette records.
  throw Tessel::KXErrException(kErrUnimplemented);
}
