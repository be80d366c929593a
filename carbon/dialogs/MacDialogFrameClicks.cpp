// Mouse-downs in a dialog window's frame: close and zoom boxes, drags, the palette menu and tabs.
#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

#include "carbon/dialogs/DialogContext.h"
#include "carbon/dialogs/MacDialog.h"
#include "carbon/dialogs/PaletteDock.h"
#include "carbon/windows/MacTracker.h"
#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PaletteGroupDrag.h"
#include "carbon/windows/PaletteGroupOperations.h"
#include "carbon/windows/PaletteTabClick.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/PaletteWindowGeometry.h"
#include "carbon/windows/PortSaver.h"
#include "frame/Geometry.h"
#include "model/dialogs/ZEKNotifier.h"

namespace {

constexpr const char* kMovedByDragNotifier = "ZEK Window Moved By Drag";
constexpr uint32_t kSystem10_1 = 0x1010;
// FindWindow reports the palette definition's codes this much higher.
constexpr WindowPartCode kFindWindowPartOffset = 2;

// FindWindow's part; the structure of a palette-definition window is told apart by the
// definition, so that its menu button and tabs are seen.
WindowPartCode FrameClickPart(WindowRef window, Point where) {
  const WindowPartCode part = FindWindow(where, nullptr);
  // Parts other than inStructure, and windows without a palette definition, keep FindWindow's
  // answer. For the rest, a code of 3 from the definition comes back as 5, which puts it on the
  // same scale as the part constants the caller compares with.
  if (part != inStructure || GetPaletteDefinitionHandle(window) == nullptr) return part;
  return static_cast<WindowPartCode>(
      HitTestPaletteWindow(GetWindowVariationCode(window), window, where) + kFindWindowPartOffset);
}

}  // namespace

// True means that the click is used up; false leaves a part not handled here to the caller, by
// then with the dialog activated.
bool MacDialog::HandleWindowFrameClick(const EventRecord& event) {
  const PortSaver port;
  WindowRef window = GetWindowRef();
  if (window == nullptr) return false;
  const WindowPartCode part = FrameClickPart(window, event.where);
  // A click in the close box or the drag area does not activate the dialog at this point. Dragging
  // a palette may still bring its group forward afterwards, in DragFrame.
  if (part != inGoAway && part != inDrag) {
    // The activation's notifier may end the dialog.
    const ZEKSpace::CallbackTarget* handle = GetRef();
    Activate(true);
    if (!IsAlive(handle)) return true;
  }

  if (part == inGoAway) {
    // TrackGoAway is true when the button is released inside the box. The dialog is not closed
    // here; whoever receives the notifier decides.
    if (TrackGoAway(window, event.where)) SendNotify(kCloseHitNotifier);
    return true;
  }
  if (part == inZoomIn || part == inZoomOut) {
    if (TrackBox(window, event.where, part)) SendNotify(kZoomHitNotifier);
    return true;
  }
  if (part == inDrag) {
    DragFrame(event);
    // Sent after each drag that DragFrame handles, whether or not the window ended up elsewhere.
    SendNotify(kMovedByDragNotifier);
    return true;
  }
  if (part == kPaletteMenuButtonWindowPart) {
    TrackPaletteMenu(event);
    return true;
  }
  if (part >= kFirstPaletteTabWindowPart && part <= kLastPaletteTabWindowPart) {
    // A disabled dialog still uses up the click on its tab, but nothing is tracked.
    if (IsEnabled()) ClickPaletteTab(event, part);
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
  // With this option the platform's drag is all that happens: the docking, the relayout and the
  // saved position below are skipped.
  if ((DialogContext::Options() & DialogContext::kPlatformFloatingOption) != 0) {
    const Rect anywhere{};
    DragWindow(window, event.where, &anywhere);
    return;
  }
  Rect limit{};
  // The gray region is the desktop across all screens, so its bounds let a window be dragged from
  // one screen to another.
  GetRegionBounds(GetGrayRgn(), &limit);
  // Plain and modal dialogs take no part in docking, and their position is not saved here.
  if (!IsTabbedPaletteStyle(GetDialogStyle()) || IsModal()) {
    DragWindow(window, event.where, &limit);
    return;
  }
  DragPalette(event.where, limit);
  // The drag rectangle belongs to the drag that has just ended and is emptied before the dock is
  // laid out again.
  if (PaletteDefinitionData* block = GetPaletteDefinitionBlock(window)) block->dragRect = Rect{};
  if (const PaletteWindowData* record = PaletteRecord();
      record != nullptr && record->titleBarShown) {
    // The layout starts at the dock's head, so the palettes docked with this one are placed along
    // with it.
    RelayoutDock(record->dockHead);
    ActivatePaletteGroup(window, true);
  }
  KeepPosition();
}

void MacDialog::DragPalette(Point where, const Rect& limit) {
  WindowRef window = GetWindowRef();
  const PaletteWindowData* record = PaletteRecord();
  // A palette on its own is raised before the drag starts; one with other group members is left to
  // the group activation after the drag.
  if (record != nullptr && record->titleBarShown && !HasOtherGroupMember(record)) {
    BringToFront(window);
  }
  // Before 10.1 a window without content height does not drag.
  const ZEKRect local = GetLocalRect();
  // Such a window is given one row of content for the drag and then put back to none. Its width is
  // read beforehand and passed both times, so it stays the same.
  const bool heightless =
      DialogContext::SystemVersion() < kSystem10_1 && ZEKGeometry::RectHeight(local) == 0;
  const auto width = static_cast<int16_t>(ZEKGeometry::RectWidth(local));
  // The function captures this method's locals by reference, so it must run before
  // DragWithPaletteDock returns and must not be kept.
  DragWithPaletteDock(window, [&] {
    if (heightless) SizeWindow(window, width, 1, false);
    DragWindow(window, where, &limit);
    if (heightless) SizeWindow(window, width, 0, false);
  });
}

void MacDialog::KeepPosition() {
  // The saved point is the top left of the outer frame, not of the content, and its vertical part
  // comes first.
  const ZEKRect bounds = GetBoundsRect();
  SetSavedPosition({bounds.top, bounds.left});
}

void MacDialog::TrackPaletteMenu(const EventRecord& event) {
  TrackPaletteMenuButton(GetWindowRef(), event.where);
}

void MacDialog::ClickPaletteTab(const EventRecord& event, WindowPartCode part) {
  MacTracker* tracker = GetCurrentMacTracker();
  if (tracker != nullptr &&
      IsDoubleClick(*tracker, TicksToMilliseconds(event.when), event.where, this)) {
    SendNotify(kCycleNotifier);
    // Without the reset, a third quick click could count as another double click. This touches the
    // tracker and not the dialog, so it can follow a notifier that may end the dialog.
    ResetDoubleClickState(*tracker);
    return;
  }
  // The tab's tracking runs notifiers that may end the dialog.
  const ZEKSpace::CallbackTarget* handle = GetRef();
  TrackTabClick(event.where, GetWindowRef(), part);
  if (!IsAlive(handle)) return;
  KeepPosition();
  SendNotify(kMovedByDragNotifier);
}
