/*
 * Follows the drag of one palette tab and settles where it lands. While an object lives, the Drag
 * Manager calls its tracking handler, which passes each message to Track; Track draws or erases a
 * mark on the palette under the mouse. The marks are XOR drawings, so insideTarget_, outlineShown_
 * and markIsDockLine_ have to match what is on the screen. Drop does not use that state: it finds
 * the target again from the drop mouse.
 */
#include "carbon/windows/TabDragger.h"

#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

#include "carbon/windows/DraggerBounds.h"
#include "carbon/windows/OSStatusException.h"
#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PaletteDrop.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/PortSaver.h"
#include "handles/PlatformCallbackBoundary.h"

namespace {

constexpr int kBottomBand = 10;

// A palette a tab can go to: one with a palette record (the docking palette included).
bool TakesTabs(WindowRef window) {
  return window != nullptr && GetPaletteData(window) != nullptr;
}

// Only a tabbed palette takes the tab into its tab group; the docking palette docks it.
bool DocksOnly(WindowRef window) {
  return !IsPaletteGrouped(window);
}

}  // namespace

TabDragger::TabDragger(WindowRef window, int32_t tabIndex)
    : Dragger(window),
      tabIndex_(tabIndex),
      trackingHandler_(NewDragTrackingHandlerUPP(&TabDragger::TrackingHandler)) {
  const OSErr error = InstallTrackingHandler(trackingHandler_, nullptr, this);
  if (error != noErr) {
    // The destructor does not run after a throwing constructor, so the UPP is released here.
    DisposeDragTrackingHandlerUPP(trackingHandler_);
    throw OSErrException(error);
  }
}

TabDragger::~TabDragger() {
  // The handler goes first, so that no installed handler points at a disposed UPP.
  RemoveTrackingHandler(trackingHandler_, nullptr);
  DisposeDragTrackingHandlerUPP(trackingHandler_);
}

void TabDragger::GetDragRegion(RgnHandle region) {
  ThrowIfOSStatus(GetWindowRegion(Window(), kWindowStructureRgn, region));
  BuildTabDragOutline(Window(), tabIndex_, region);
}

DragOutcome TabDragger::Drop(Point) {
  WindowRef target = nullptr;
  FindWindow(DropMouse(), &target);
  if (!TakesTabs(target)) return DragNowhere{};
  const Rect structure = DraggedWindowBounds(target, kWindowStructureRgn);
  // With a structure bottom of 300, a drop at v 290 or lower on the screen docks. An ungrouped
  // palette docks at any height.
  const bool dock = DocksOnly(target) || DropMouse().v >= structure.bottom - kBottomBand;
  SetDropSide(dock ? DropSide::kDock : DropSide::kTab);
  return DragDroppedOn{target};
}

OSErr TabDragger::TrackingHandler(DragTrackingMessage message, WindowRef window, void* dragger,
                                  DragRef drag) {
  return RunPlatformCallback<OSErr>(noErr, [&] {
    static_cast<TabDragger*>(dragger)->Track(message, window, drag);
    return OSErr{noErr};
  });
}

void TabDragger::Track(DragTrackingMessage message, WindowRef window, DragRef drag) {
  DragAttributes attributes = 0;
  if (insideTarget_) ThrowIfOSErr(GetDragAttributes(drag, &attributes));
  switch (message) {
    case kDragTrackingEnterWindow:
      if (TakesTabs(window)) insideTarget_ = true;
      break;
    case kDragTrackingInWindow: {
      // No mark appears until the drag has left its own window once. Back in that window dock
      // stays false, so the mark there is the tab frame at any height.
      if (!insideTarget_ || (attributes & kDragHasLeftSenderWindow) == 0) break;
      bool dock = false;
      if ((attributes & kDragInsideSenderWindow) == 0) {
        Point mouse{};
        ThrowIfOSErr(GetDragMouse(drag, nullptr, &mouse));
        Rect port{};
        GetPortBounds(GetWindowPort(window), &port);
        dock = DocksOnly(window) || IsPointInBottomBand(window, mouse, port);
      }
      ShowMark(window, dock);
      break;
    }
    case kDragTrackingLeaveWindow:
      // No target is stored, so the mark has to be erased while its window is still at hand.
      if (outlineShown_) EraseMark(window);
      insideTarget_ = false;
      break;
    default:
      break;
  }
}

void TabDragger::ShowMark(WindowRef target, bool dock) {
  if (outlineShown_ && markIsDockLine_ == dock) return;
  if (outlineShown_) EraseMark(target);
  if (dock) {
    DrawWindowOutlineLines(target);
  } else {
    DrawWindowOutlineFrame(target);
  }
  // Changed only after the erase above, because EraseMark reads it to repeat the old shape.
  markIsDockLine_ = dock;
  outlineShown_ = true;
}

// Drawing the shown mark again erases it.
void TabDragger::EraseMark(WindowRef target) {
  if (markIsDockLine_) {
    DrawWindowOutlineLines(target);
  } else {
    DrawWindowOutlineFrame(target);
  }
  outlineShown_ = false;
}

// In the target's port, not whichever port is current.
bool IsPointInBottomBand(WindowRef target, Point global, const Rect& rect) {
  const PortSaver port(GetWindowPort(target));
  GlobalToLocal(&global);
  // In a rect 200 rows high, a distance of 190 is outside the band and 191 is inside.
  return global.v - rect.top > rect.bottom - rect.top - kBottomBand;
}
