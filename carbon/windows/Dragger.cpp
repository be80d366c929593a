/*
 * Runs a drag from mouse-down to drop. Track waits for the mouse to move, builds a drag with one
 * item, gets the outline from the subclass through GetDragRegion and hands the final position to
 * the subclass's Drop. While TrackDrag runs, the input procedure reads the start point, the
 * outline's bounds and the snap targets from the same Dragger, so the first two must be set before
 * it starts. Unless an exception leaves Track, the window is shown in its layer at the end, even
 * when it did not move.
 */
#include "carbon/windows/Dragger.h"

#include <algorithm>
#include <limits>

#include <mac/MacWindows.h>

#include "carbon/windows/DraggerBounds.h"
#include "carbon/windows/DraggerScreens.h"
#include "carbon/windows/OSStatusException.h"
#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PaletteDrop.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/RegionHolder.h"
#include "carbon/windows/TabDragger.h"
#include "carbon/windows/WindowLayer.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"

namespace {

constexpr FlavorType kDragFlavor = FourCC("ZEK ");

// Window coordinates are 16-bit. A sum such as 32000 + 1000 is held at 32767 instead of wrapping
// round to a negative position.
SInt16 Saturated(int32_t value) {
  return static_cast<SInt16>(std::clamp<int32_t>(value, std::numeric_limits<SInt16>::min(),
                                                 std::numeric_limits<SInt16>::max()));
}

DragItemRef ItemOf(WindowRef window) {
  return reinterpret_cast<DragItemRef>(window);
}

// One Drag Manager drag for the length of a block.
class DragHolder : public Tessel::NoCopy {
 public:
  DragHolder() { ThrowIfOSErr(NewDrag(&drag_)); }
  ~DragHolder() { DisposeDrag(drag_); }
  DragRef Get() const { return drag_; }

 private:
  DragRef drag_ = nullptr;
};

// The snapping input procedure of a drag for as long as the block lasts.
class SnapInputScope : public Tessel::NoCopy {
 public:
  SnapInputScope(DragRef drag, Dragger& dragger) : input_(NewDragInputUPP(&SnapDragInput)) {
    const OSErr error = SetDragInputProc(drag, input_, &dragger);
    if (error != noErr) {
      // The destructor does not run when the constructor throws, so the procedure pointer has to
      // be freed here.
      DisposeDragInputUPP(input_);
      throw OSErrException(error);
    }
  }
  ~SnapInputScope() { DisposeDragInputUPP(input_); }

 private:
  DragInputUPP input_;
};

// The whole group is dragged when the window is a grouped palette with others in its tab group
// or dock; a lone tab drags its own window.
bool DragsWholeGroup(WindowRef window, const PaletteWindowData*& record) {
  // The record is filled in even when the answer is false, for a lone grouped palette, and is null
  // for an ungrouped window; use it only after a true answer.
  record = IsPaletteGrouped(window) ? GetPaletteData(window) : nullptr;
  return record != nullptr &&
         (record->tabHead->next != nullptr || record->dockHead->next != nullptr);
}

// The region's one-pixel outline: the region minus a copy inset by 1.
void ReduceToOutline(RgnHandle region) {
  const RegionHolder inner;
  CopyRgn(region, inner.Get());
  // A 100 by 50 rectangle leaves an inner copy of 98 by 48, so the difference is a frame one pixel
  // wide.
  InsetRgn(inner.Get(), 1, 1);
  DiffRgn(region, inner.Get(), region);
}

}  // namespace

DragOutcome Dragger::Track(const EventRecord& event, Point& newTopLeft) {
  DragOutcome outcome = DragNotMoved{};
  if (WaitMouseMoved(event.where)) {
    startMouse_ = event.where;
    // Drops the targets of an earlier Track, so that the first snap of this drag reads the windows
    // and screens anew.
    snapTargets_.reset();
    const DragHolder drag;
    ThrowIfOSErr(AddDragItemFlavor(drag.Get(), ItemOf(window_), kDragFlavor, nullptr, 0,
                                   flavorSenderOnly | flavorNotSaved));
    // The function's address is null on a system that lacks it, hence the test. Clearing the
    // zoom-back behaviour keeps the outline from flying back to its start after the release.
    if (ChangeDragBehaviors != nullptr) {
      ThrowIfOSErr(
          ChangeDragBehaviors(drag.Get(), kDragBehaviorNone, kDragBehaviorZoomBackAnimation));
    }
    {
      // The input procedure and the region end with this block, before the window is moved. The
      // drag itself lasts longer, because its mouse position is still read below.
      const RegionHolder region;
      GetDragRegion(region.Get());
      // Must come before TrackDrag: the snapping moves these bounds by the mouse's travel to find
      // where the outline is.
      GetRegionBounds(region.Get(), &dragBounds_);
      ThrowIfOSErr(SetDragItemBounds(drag.Get(), ItemOf(window_), &dragBounds_));
      const SnapInputScope input(drag.Get(), *this);
      SetDropSide(DropSide::kNone);
      const OSErr tracked = TrackDrag(drag.Get(), &event, region.Get());
      // A cancelled status is let through, as the mouse position read below, not this status,
      // decides whether a drop follows.
      if (tracked != noErr && tracked != userCanceledErr) throw OSErrException(tracked);
    }
    // Reads the pinned mouse, the point the outline is drawn at, and passes null for the raw
    // mouse, which is not needed.
    ThrowIfOSErr(GetDragMouse(drag.Get(), nullptr, &dropMouse_));
    if (IsPointOnAnyScreen(dropMouse_)) {
      newTopLeft = NewTopLeft();
      outcome = Drop(newTopLeft);
    }
  }
  ShowWindowLayered(window_);
  return outcome;
}

// A collapsed window keeps its structure's bottom as the content's top.
Point Dragger::NewTopLeft() const {
  // The window moves by the mouse's travel. A drag from h 100, v 100 to h 130, v 90 gives dh 30
  // and dv -10, so content at left 50, top 200 goes to left 80, top 190.
  const int32_t dh = dropMouse_.h - startMouse_.h;
  const int32_t dv = dropMouse_.v - startMouse_.v;
  const ZEKDialog* dialog = FindDialogOfWindow(window_);
  if (dialog != nullptr && dialog->IsCollapsed()) {
    const Rect structure = DraggedWindowBounds(window_, kWindowStructureRgn);
    return {Saturated(structure.bottom + dv), Saturated(structure.left + dh)};
  }
  const Rect content = DraggedWindowBounds(window_, kWindowContentRgn);
  // A Point holds v before h, so the top comes first here.
  return {Saturated(content.top + dv), Saturated(content.left + dh)};
}

const DragSnapTargets& Dragger::SnapTargets() {
  if (!snapTargets_) snapTargets_ = CollectDragSnapTargets(window_);
  return *snapTargets_;
}

void WindowDragger::GetDragRegion(RgnHandle region) {
  const PaletteWindowData* record = nullptr;
  if (DragsWholeGroup(Window(), record)) {
    Rect group{};
    GetPaletteGroupRect(record->dockHead, &group);
    RectRgn(region, &group);
  } else {
    ThrowIfOSStatus(GetWindowRegion(Window(), kWindowStructureRgn, region));
  }
  ReduceToOutline(region);
}

DragOutcome WindowDragger::Drop(Point newTopLeft) {
  // MoveWindow takes h before v, the reverse of Point's order. The false keeps the window from
  // being brought to the front by the move.
  MoveWindow(Window(), newTopLeft.h, newTopLeft.v, false);
  if (ZEKDialog* dialog = FindDialogOfWindow(Window())) dialog->SetUpdatePending(true);
  return DragMoved{};
}

std::unique_ptr<Dragger> CreateDragger(WindowRef window, int32_t tabIndex) {
  if (tabIndex < 0) return std::make_unique<WindowDragger>(window);
  return std::make_unique<TabDragger>(window, tabIndex);
}

bool IsPointOnAnyScreen(Point global) {
  const std::vector<Rect> screens = DragScreenRects();
  // PtInRect counts the top and left edges as inside but not the bottom and right ones: on a
  // screen from 0 to 1024, h 1023 is inside and 1024 is not.
  return std::any_of(screens.begin(), screens.end(),
                     [global](const Rect& screen) { return PtInRect(global, &screen) != 0; });
}
