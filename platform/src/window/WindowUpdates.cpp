// Invalidation only marks the update region; exposure (WindowPorts.cpp) also erases. While an
// update is served, what is invalidated is kept for the next update, and the visible region stays
// the part BeginUpdate served.
#include "window/WindowUpdates.h"

#include "core/Arguments.h"
#include "core/MisuseLog.h"
#include "core/OpLog.h"
#include "mac/MacErrors.h"
#include "qd/Ports.h"
#include "qd/QDState.h"
#include "window/PortScope.h"
#include "window/WindowCoordinates.h"
#include "window/WindowPorts.h"

namespace window {

namespace {

// The content in its own coordinates: only the size of the global rectangle is used, so a content
// of top 50, left 20, bottom 250, right 320 becomes 0, 0, 200, 300, wherever the window stands.
MacRegion ContentArea(const OpaqueWindowPtr& window) {
  const Rect& c = window.content;
  return qd::RegionOfRect(MakeRect(0, 0, c.bottom - c.top, c.right - c.left));
}

// Logs the bounds of the area as the caller gave it, before FromLocal has converted it; a region
// of several pieces shows only its enclosing rectangle.
void LogUpdate(const char* api, const OpaqueWindowPtr& window, const MacRegion& local) {
  core::LogOp([&] {
    return std::string(api) + " window " + std::to_string(window.header.serial) + " content " +
           qd::DescribeRect(local.bounds);
  });
}

// The local area of a rectangle or region argument, or nothing for a bad one.
std::optional<MacRegion> LocalRect(const Rect* bounds, const char* api) {
  if (!core::Given(bounds, api)) return std::nullopt;
  return qd::RegionOfRect(*bounds);
}

std::optional<MacRegion> LocalRegion(RgnHandle region, const char* api) {
  const qd::RegionRecord* record = qd::VerifyRecord<qd::RegionRecord>(region, api);
  if (record == nullptr) return std::nullopt;
  return record->shape;
}

// The shared body of the four calls.
template <class Area>
OSStatus Mark(WindowRef inWindow, Area area, const char* api,
              void (*mark)(OpaqueWindowPtr&, const MacRegion&),
              std::optional<MacRegion> (*read)(Area, const char*)) {
  // The window is checked before the area is read, so a call with both wrong answers
  // errInvalidWindowRef, and nothing is logged or marked until both are good.
  OpaqueWindowPtr* window = VerifyWindow(inWindow, api);
  if (window == nullptr) return errInvalidWindowRef;
  const std::optional<MacRegion> local = read(area, api);
  if (!local) return paramErr;
  LogUpdate(api, *window, *local);
  // The caller's area is in the port's local coordinates, while the update regions are
  // content-relative; it must be converted before it is marked.
  mark(*window, FromLocal(*window, *local));
  return noErr;
}

}  // namespace

void Invalidate(OpaqueWindowPtr& window, const MacRegion& area) {
  // Clipping keeps the update region inside the content: 0, 0, 500, 500 on a content 200 high and
  // 300 wide adds only 0, 0, 200, 300.
  const MacRegion inside = qd::Intersect(area, ContentArea(window));
  window.update = qd::Union(window.update, inside);
  // EndUpdate replaces the update region with this second one, so an area marked during an update
  // must go into both or it would be lost.
  if (window.serving) {
    window.invalidatedWhileUpdating = qd::Union(window.invalidatedWhileUpdating, inside);
  }
}

void Validate(OpaqueWindowPtr& window, const MacRegion& area) {
  // Taking away can only shrink a region, so no clipping is needed. Both regions are cleared, or
  // EndUpdate would bring the validated area back; what BeginUpdate serves is left as it was.
  window.update = qd::Difference(window.update, area);
  window.invalidatedWhileUpdating = qd::Difference(window.invalidatedWhileUpdating, area);
}

}  // namespace window

OSStatus InvalWindowRect(WindowRef window, const Rect* bounds) {
  return window::Mark(window, bounds, "InvalWindowRect", window::Invalidate, window::LocalRect);
}

OSStatus InvalWindowRgn(WindowRef window, RgnHandle region) {
  return window::Mark(window, region, "InvalWindowRgn", window::Invalidate, window::LocalRegion);
}

OSStatus ValidWindowRect(WindowRef window, const Rect* bounds) {
  return window::Mark(window, bounds, "ValidWindowRect", window::Validate, window::LocalRect);
}

OSStatus ValidWindowRgn(WindowRef window, RgnHandle region) {
  return window::Mark(window, region, "ValidWindowRgn", window::Validate, window::LocalRegion);
}

void BeginUpdate(WindowRef inWindow) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "BeginUpdate");
  if (window == nullptr) return;
  // Set before ApplyVisibleRegion, which has to see what is served. The update region itself stays
  // filled until EndUpdate replaces it.
  window->serving = window->update;
  window->invalidatedWhileUpdating = {};
  window::ApplyVisibleRegion(*window);
}

void EndUpdate(WindowRef inWindow) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "EndUpdate");
  if (window == nullptr) return;
  // Without this check the empty second region would overwrite the update region, and pending
  // invalidation would vanish.
  if (!window->serving) {
    core::ReportAbout("EndUpdate", core::kUnbalanced, *window, "no BeginUpdate");
    return;
  }
  window->serving.reset();
  // What was invalidated since BeginUpdate becomes the next update; if nothing was, the update
  // region ends empty. The source is then emptied explicitly, as a move need not leave it so.
  window->update = std::move(window->invalidatedWhileUpdating);
  window->invalidatedWhileUpdating = {};
  window::ApplyVisibleRegion(*window);
}

OSStatus SetThemeWindowBackground(WindowRef inWindow, ThemeBrush inBrush, Boolean inUpdate) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "SetThemeWindowBackground");
  if (window == nullptr) return errInvalidWindowRef;
  {
    // SetThemeBackground takes no port and works on the current one, hence the scope around it.
    window::PortScope scope(*window->contentPort);
    SetThemeBackground(inBrush, 32, true);
  }
  // The colour the brush came to is read back from the port, so the record and the port agree.
  window->background = window->contentPort->state->backColor;
  if (inUpdate) window::Invalidate(*window, window::ContentArea(*window));
  return noErr;
}
