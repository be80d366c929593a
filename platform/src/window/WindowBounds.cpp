// Bounds, regions, moving and sizing. GetWindowBounds can be made to fail. Members of a group that
// moves together follow MoveWindow.
#include "window/WindowBounds.h"
#include <algorithm>

#include "core/Arguments.h"
#include "core/FaultList.h"
#include "mac/MacErrors.h"
#include "qd/QDState.h"
#include "qd/RectMath.h"
#include "window/WindowCoordinates.h"
#include "window/WindowEvents.h"
#include "window/WindowFrames.h"
#include "window/WindowGeometry.h"
#include "window/WindowGroup.h"
#include "window/WindowPorts.h"
#include "window/WindowState.h"

namespace window {

namespace {

// Compares height and width only, so a rectangle that merely moved counts as the same: 10 to 110
// and 50 to 150 are both 100.
bool SameSize(const Rect& a, const Rect& b) {
  return a.bottom - a.top == b.bottom - b.top && a.right - a.left == b.right - b.left;
}

// The content rectangle; the structure and ports follow.
void SetContent(OpaqueWindowPtr& window, const Rect& content) {
  // Reshape's answer is dropped here, and a custom definition may dispose the window while it is
  // asked for its structure. Callers must check IsLive before they use the window again.
  window.content = content;
  Reshape(window);
}

}  // namespace

bool Reshape(OpaqueWindowPtr& window, bool redraw) {
  // A copy, because the structure is overwritten below and the old size decides whether the frame
  // is drawn again.
  const Rect before = window.structure;
  // Cached regions describe the old content or attributes. They go before StructureRegion runs, so
  // that the definition is asked afresh.
  window.regionCache.clear();
  if (window.definition == nullptr) {
    window.structure = StandardStructure(window.windowClass, window.attributes, window.content);
  } else {
    // The definition measures the content through the content port, so it moves first.
    PlacePorts(window);
    // This runs the definition's code, which may dispose the window, hence the check before the
    // structure is written.
    const MacRegion structure = StructureRegion(window);
    if (!IsLive(&window)) return false;
    window.structure = structure.bounds;
  }
  // For a custom window this is the second placement, now that the structure is known; for a
  // standard window it is the only one.
  PlacePorts(window);
  // A pure move skips the drawing. Drawing a custom frame runs the definition again, so the
  // window's life is checked once more for the answer.
  if (redraw || !SameSize(before, window.structure)) DrawFrame(window);
  return IsLive(&window);
}

}  // namespace window

void MoveWindow(WindowRef inWindow, short hGlobal, short vGlobal, Boolean front) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "MoveWindow");
  if (window == nullptr) return;
  // The distance is measured from the content's corner, not the structure's. With content at left
  // 100, top 50, a move to (130, 40) gives dh 30 and dv -10, and the members that follow shift by
  // the same amounts.
  const int dh = hGlobal - window->content.left;
  const int dv = vGlobal - window->content.top;
  const OpaqueWindowGroupRef* group = window->group;
  const bool together = group != nullptr && (group->attributes & kWindowGroupAttrMoveTogether) != 0;
  // The moving set is fixed first: a definition asked for its regions may change the list.
  std::vector<OpaqueWindowPtr*> moving;
  // Without the move-together attribute only the window itself matches. Windows in no group never
  // match one another, since together is then false.
  for (OpaqueWindowPtr* other : window::State().order) {
    if (other == window || (together && other->group == group)) moving.push_back(other);
  }
  for (OpaqueWindowPtr* moved : moving) {
    // Moving one window can run code that disposes a later one in the list, so each is checked
    // just before its turn. Each shifts from its own content, which keeps the layout of the group.
    if (window::IsLive(moved)) window::SetContent(*moved, qd::OffsetOf(moved->content, dh, dv));
  }
  // Once for the whole set, after the last window is in place.
  window::UpdateVisibility();
  if (front && window::IsLive(window)) SelectWindow(window);
}

void SizeWindow(WindowRef inWindow, short w, short h, Boolean fUpdate) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "SizeWindow");
  if (window == nullptr) return;
  const Rect& c = window->content;
  // A negative size counts as 0: with left 100 and w -5 the right edge is 100. The sums are made
  // as int and MakeRect saturates them, so left 30000 plus w 10000 ends at 32767 instead of
  // wrapping.
  window::SetContent(*window, window::MakeRect(c.top, c.left, c.top + std::max<int>(h, 0),
                                               c.left + std::max<int>(w, 0)));
  window::UpdateVisibility(fUpdate ? nullptr : window);
}

OSStatus GetWindowBounds(WindowRef window, WindowRegionCode regionCode, Rect* globalBounds) {
  constexpr const char* kApi = "GetWindowBounds";
  // The injected failure comes before the argument checks, so it is returned even for a bad
  // window, and globalBounds stays untouched.
  if (const auto failure =
          core::InjectedFailure(sim::Api::GetWindowBounds, errWindowBoundsUnavailable)) {
    return *failure;
  }
  OpaqueWindowPtr* record = window::VerifyWindow(window, kApi);
  if (record == nullptr) return errInvalidWindowRef;
  if (!core::Given(globalBounds, kApi)) return paramErr;
  // The content and port keep their place when empty (a collapsed window), which a region's
  // bounds would lose.
  if (regionCode == kWindowContentRgn || regionCode == kWindowGlobalPortRgn) {
    *globalBounds = record->content;
    return noErr;
  }
  const std::optional<MacRegion> region = window::Region(*record, regionCode);
  if (!region) return errWindowRegionCodeInvalid;
  *globalBounds = region->bounds;
  return noErr;
}

// The structure or the content; the frame keeps its size.
OSStatus SetWindowBounds(WindowRef window, WindowRegionCode regionCode, const Rect* globalBounds) {
  constexpr const char* kApi = "SetWindowBounds";
  OpaqueWindowPtr* record = window::VerifyWindow(window, kApi);
  if (record == nullptr) return errInvalidWindowRef;
  if (!core::Given(globalBounds, kApi)) return paramErr;
  const Rect& b = *globalBounds;
  const Rect& c = record->content;
  const Rect& s = record->structure;
  Rect content;
  if (regionCode == kWindowContentRgn) {
    content = b;
  } else if (regionCode == kWindowStructureRgn) {
    // The present margins between structure and content are taken off the requested structure.
    // With content (100, 50, 300, 250) inside structure (78, 49, 301, 251), as top, left, bottom,
    // right, a request for (0, 0, 200, 200) gives content (22, 1, 199, 199).
    content = window::MakeRect(b.top + (c.top - s.top), b.left + (c.left - s.left),
                               b.bottom - (s.bottom - c.bottom), b.right - (s.right - c.right));
  } else {
    return errWindowRegionCodeInvalid;
  }
  // A structure smaller than its margins would turn the content inside out, so the content becomes
  // empty at its top-left corner. In the example above, a bottom of 10 gives 9, which is raised to
  // 22.
  content.bottom = std::max(content.top, content.bottom);
  content.right = std::max(content.left, content.right);
  // Must be a copy: c refers to record->content, which SetContent overwrites.
  const Rect original = record->content;
  window::SetContent(*record, content);
  window::UpdateVisibility();
  // Sent after the visibility update, so handlers see the finished change. Setting the bounds the
  // window already has sends nothing.
  if (window::IsLive(record)) window::SendBoundsChangedBetween(*record, original, content);
  return noErr;
}

OSStatus GetWindowRegion(WindowRef window, WindowRegionCode inRegionCode, RgnHandle ioWinRgn) {
  constexpr const char* kApi = "GetWindowRegion";
  OpaqueWindowPtr* record = window::VerifyWindow(window, kApi);
  if (record == nullptr) return errInvalidWindowRef;
  qd::RegionRecord* destination = qd::VerifyRecord<qd::RegionRecord>(ioWinRgn, kApi);
  if (destination == nullptr) return paramErr;
  // The region is computed before the destination is changed, so an unknown code leaves ioWinRgn
  // as it was.
  std::optional<MacRegion> region = window::Region(*record, inRegionCode);
  if (!region) return errWindowRegionCodeInvalid;
  destination->shape = std::move(*region);
  return noErr;
}

Rect* GetWindowPortBounds(WindowRef window, Rect* bounds) {
  constexpr const char* kApi = "GetWindowPortBounds";
  const OpaqueWindowPtr* record = window::VerifyWindow(window, kApi);
  // These are the content port's local coordinates, unlike the global ones of GetWindowBounds.
  // When a check fails the rectangle is not written, and the caller's pointer comes back either
  // way.
  if (record != nullptr && core::Given(bounds, kApi)) *bounds = record->contentPort->state->bounds;
  return bounds;
}

OSStatus ReshapeCustomWindow(WindowRef window) {
  OpaqueWindowPtr* record = window::VerifyWindow(window, "ReshapeCustomWindow");
  if (record == nullptr) return errInvalidWindowRef;
  // Forced, because a definition may want a new look at an unchanged size.
  if (window::Reshape(*record, true)) window::UpdateVisibility();
  return noErr;
}
