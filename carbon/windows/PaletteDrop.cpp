/*
 * Runs a palette drag and turns its outcome into changes of the palette groups. The drag comes
 * first; a drop on the window itself only brings the chosen tab forward, and an outcome that is
 * neither a window nor empty desktop changes nothing. Otherwise the moved window is parked off
 * screen, taken out of its group and landed alone, as a tab or docked below the target. The drop
 * side is shared state that is set from outside through SetDropSide and read when the window lands
 * on a palette. On 10.0 and later the windows are also hidden, reshaped and repainted around these
 * steps.
 */
#include "carbon/windows/PaletteDrop.h"

#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

#include "carbon/dialogs/DialogWindowDrag.h"
#include "carbon/windows/LayerSettings.h"
#include "carbon/windows/PaletteGroupOperations.h"
#include "carbon/windows/PaletteGroupSteps.h"
#include "carbon/windows/PalettePlatformCallbacks.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/RegionHolder.h"
#include "handles/PlatformCallbackBoundary.h"
#include "model/dialogs/ZEKDialog.h"

namespace {

DropSide dropSide = DropSide::kNone;
bool paletteDragActive = false;

constexpr Point kParked{-10000, -10000};
constexpr short kDragBoundsInset = 4;

bool IsCarbonSystem() {
  return LayerSystemVersion() >= kSystem100;
}

bool IsLive(WindowRef window) {
  return window != nullptr && IsValidWindowPtr(window);
}

// Sets paletteDragActive on 10.0 and later for as long as the drop runs.
class PaletteDragScope : public Tessel::NoCopy {
 public:
  // The flag stays false before 10.0, so IsPaletteDragActive cannot be used there to detect a
  // running drop.
  PaletteDragScope() { paletteDragActive = IsCarbonSystem(); }
  ~PaletteDragScope() { paletteDragActive = false; }
};

// The window parked off screen while it leaves its group; when the drop fails it goes back where
// it was and shows again.
class ParkedWindow : public Tessel::NoCopy {
 public:
  // The origin has to be read before the window is parked; the initialiser list does so ahead of
  // the move in the body.
  explicit ParkedWindow(WindowRef window) : window_(window), origin_(StructureOrigin(window)) {
    MoveStructureTo(window_, kParked);
  }
  ~ParkedWindow() {
    // Leaving the group can close the window, so it is checked before it is moved back.
    if (!landed_ && IsLive(window_)) {
      MoveStructureTo(window_, origin_);
      SetShown(window_, true);
    }
  }
  void Landed() { landed_ = true; }

 private:
  WindowRef window_;
  Point origin_;
  bool landed_ = false;
};

// The member window of the tab index in the window's tab group, or null.
WindowRef TabMemberWindow(const PaletteWindowData* record, int32_t tabIndex) {
  // A null result is normal and makes the caller move the whole window instead of a tab.
  if (record == nullptr) return nullptr;
  const PaletteGroupLink* member = PaletteGroupCall6(record->tabHead, tabIndex);
  return member != nullptr ? member->window : nullptr;
}

void ForgetAttachTarget(WindowRef window) {
  if (PaletteWindowData* record = GetPaletteData(window)) record->attachTarget = nullptr;
}

void Reshape(WindowRef window) {
  if (IsLive(window)) ReshapeCustomWindow(window);
}

void RepaintContent(WindowRef window) {
  if (!IsLive(window)) return;
  const RegionHolder content;
  if (GetWindowRegion(window, kWindowContentRgn, content.Get()) == noErr) {
    PaintOne(window, content.Get());
  }
}

void HideUnlessWindow(WindowRef moved, WindowRef window) {
  // When a tab is pulled out, the moved window differs from the dragged one and is hidden until it
  // joins the target.
  if (IsCarbonSystem() && moved != window) SetShown(moved, false);
}

// Dropped on no palette: a window of its own with a title bar where it was dropped.
void LandAlone(WindowRef moved, WindowRef window, Point newTopLeft) {
  if (IsCarbonSystem()) SetShown(moved, false);
  MoveWindow(moved, newTopLeft.h, newTopLeft.v, false);
  PaletteWindowData* record = GetPaletteData(moved);
  if (record != nullptr && record->callbacks != nullptr &&
      record->callbacks->setPaletteTitleBar != nullptr) {
    record->callbacks->setPaletteTitleBar(moved, true);
  }
  if (!IsCarbonSystem()) return;
  Reshape(moved);
  if (window != moved) Reshape(window);
  ForgetAttachTarget(window);
  // The record is fetched again after the callback, and the title bar state stored is the one the
  // callback left behind.
  if (PaletteWindowData* landed = GetPaletteData(moved)) {
    landed->previousTitleBarState = landed->titleBarShown;
  }
}

void LandOnPalette(WindowRef moved, WindowRef window, WindowRef target) {
  HideUnlessWindow(moved, window);
  // Only kTab joins the tabs; every other side, kNone included, docks directly below the target.
  if (GetDropSide() == DropSide::kTab) {
    AddPaletteAsTab(moved, target, true, false);
    if (!IsCarbonSystem()) return;
    Reshape(moved);
    RepaintContent(moved);
  } else {
    DockPaletteBelow(moved, target, false, false);
    if (IsCarbonSystem()) Reshape(moved);
  }
}

// The tabs left behind in the window's group are reshaped and repainted.
void RepaintLeftTabs(WindowRef window) {
  const PaletteWindowData* record = IsLive(window) ? GetPaletteData(window) : nullptr;
  // A window left with a single tab needs nothing here, and neither does one closed during the
  // drop.
  if (record == nullptr || !HasFurtherTabs(*record)) return;
  for (const PaletteWindowData* member : TabMembersOf(*record)) {
    Reshape(member->tabLink.window);
    RepaintContent(member->tabLink.window);
  }
}

}  // namespace

DropSide GetDropSide() {
  return dropSide;
}

void SetDropSide(DropSide side) {
  dropSide = side;
}

bool IsPaletteDragActive() {
  return paletteDragActive;
}

void DropPaletteAfterDrag(const EventRecord& event, WindowRef window, int32_t tabIndex) {
  BringToFront(window);
  Rect dragBounds{};
  GetRegionBounds(GetGrayRgn(), &dragBounds);
  // Keeps the drag four pixels inside the desktop on each side: a desktop from 0 to 1024 allows 4
  // to 1020.
  InsetRect(&dragBounds, kDragBoundsInset, kDragBoundsInset);
  Point newTopLeft{};
  const DragOutcome outcome =
      DragDialogWindow(window, event, dragBounds, newTopLeft, static_cast<int16_t>(tabIndex));
  // Created after the drag, so the flag covers the drop and not the dragging. It is declared
  // before the parked window and is destroyed after it, which keeps the flag set while a failed
  // drop puts the window back.
  const PaletteDragScope active;
  PaletteWindowData* record = GetPaletteData(window);
  const DragDroppedOn* droppedOn = std::get_if<DragDroppedOn>(&outcome);
  // Dropped back on its own window, the tab is merely shown; this must return before the window is
  // parked or leaves its group.
  if (droppedOn != nullptr && droppedOn->window == window) {
    if (const WindowRef member = TabMemberWindow(record, tabIndex)) {
      ShowHidePaletteGroup(member, true);
    }
    if (record != nullptr) record->attachTarget = nullptr;
    return;
  }
  if (droppedOn == nullptr && !std::holds_alternative<DragNowhere>(outcome)) return;

  const WindowRef member = TabMemberWindow(record, tabIndex);
  const WindowRef moved = member != nullptr ? member : window;
  // Noted before the removal, since the leaving window may be the last fellow tab and the record
  // may have changed by then.
  const bool leavesTabs = IsCarbonSystem() && record != nullptr && HasFurtherTabs(*record);
  ParkedWindow parked(moved);
  RemovePaletteFromGroup(moved, window);
  if (droppedOn == nullptr) {
    LandAlone(moved, window, newTopLeft);
  } else if (IsLive(droppedOn->window)) {
    LandOnPalette(moved, window, droppedOn->window);
  }
  if (leavesTabs) RepaintLeftTabs(window);
  parked.Landed();
  if (!IsLive(moved)) return;
  BringToFront(moved);
  if (ZEKDialog* dialog = DialogOfWindow(moved)) dialog->SetVisible(true);
}

// The drag works from an event, so a mouse-down is made up from the point and the current tick
// count. The wrapper keeps exceptions from reaching the calling platform code.
void DropPaletteAfterDragAt(WindowRef window, Point mouse, int32_t tabIndex) {
  RunPlatformCallback([&] {
    EventRecord event{};
    event.what = mouseDown;
    event.where = mouse;
    event.when = TickCount();
    DropPaletteAfterDrag(event, window, tabIndex);
  });
}
