/*
 * Works out where a dragged outline snaps and moves the mouse point to match. The input procedure
 * shifts the outline's starting bounds by the mouse's travel, measures the result against the
 * dragger's targets and changes the point in place. One distance and offset pair is reset once and
 * then passed through the windows and the screens in turn.
 */
#include "carbon/windows/DraggerSnapping.h"

#include <mac/MacErrors.h>
#include <mac/QuickDraw.h>

#include "carbon/windows/Dragger.h"
#include "carbon/windows/DraggerScreens.h"
#include "carbon/windows/OSStatusException.h"
#include "carbon/windows/PaletteSnapping.h"
#include "handles/PlatformCallbackBoundary.h"

namespace {

// What GetWindowBounds answers for a window whose bounds cannot be read; such a window is no
// snap target.
constexpr OSStatus kBoundsUnreadable = -30580;

}  // namespace

DragSnapTargets CollectDragSnapTargets(WindowRef dragged) {
  DragSnapTargets targets;
  for (WindowRef window = GetWindowList(); window != nullptr; window = GetNextWindow(window)) {
    // Without the first test the outline would snap to the place its own window still occupies.
    if (window == dragged || !IsWindowVisible(window)) continue;
    Rect bounds{};
    const OSStatus status = GetWindowBounds(window, kWindowStructureRgn, &bounds);
    if (status == kBoundsUnreadable) continue;
    ThrowIfOSStatus(status);
    targets.windows.push_back(bounds);
  }
  targets.screens = DragScreenRects();
  return targets;
}

Point ComputeDragSnap(const Rect& dragged, const DragSnapTargets& targets) {
  SnapDistance distance{};
  SnapOffset offset{};
  ResetSnap(distance, offset);
  for (const Rect& window : targets.windows)
    SnapRectToWindow(dragged, window, distance, offset);
  for (const Rect& screen : targets.screens)
    SnapRectToScreen(dragged, screen, distance, offset);
  // The offset is taken away from the position: an offset of 4 in h gives an adjustment of -4,
  // which moves a mouse at 300 to 296.
  return {static_cast<SInt16>(-offset.v), static_cast<SInt16>(-offset.h)};
}

OSErr SnapDragInput(Point* mouse, SInt16*, void* dragger, DragRef) {
  return RunPlatformCallback<OSErr>(noErr, [&] {
    Dragger& self = *static_cast<Dragger*>(dragger);
    Rect dragged = self.DragBounds();
    // Starts from the bounds at the beginning of the drag each time, not from the last snapped
    // place, so adjustments do not add up from call to call.
    OffsetRect(&dragged, static_cast<short>(mouse->h - self.StartMouse().h),
               static_cast<short>(mouse->v - self.StartMouse().v));
    const Point adjustment = ComputeDragSnap(dragged, self.SnapTargets());
    mouse->h = static_cast<SInt16>(mouse->h + adjustment.h);
    mouse->v = static_cast<SInt16>(mouse->v + adjustment.v);
    return OSErr{noErr};
  });
}
