// Ports of windows. The structure port sees its whole store, so a frame is always complete in the
// window's own pixels; the content port sees the content less every visible window in front.
#include "window/WindowPorts.h"

#include <algorithm>
#include <memory>

#include "core/Records.h"
#include "core/Verify.h"
#include "qd/PixMapRecord.h"
#include "qd/Ports.h"
#include "qd/QDState.h"
#include "qd/Raster.h"
#include "window/WindowCoordinates.h"
#include "window/WindowFrames.h"
#include "window/WindowGeometry.h"
#include "window/WindowState.h"
#include "window/WindowUpdates.h"

namespace window {

namespace {

constexpr int kStoreDepth = 32;

// An inverted rectangle counts as empty, so no negative size reaches the store.
int Width(const Rect& r) {
  return std::max(0, r.right - r.left);
}

int Height(const Rect& r) {
  return std::max(0, r.bottom - r.top);
}

// The same top-left corner, the size of another rectangle.
Rect Resized(const Rect& bounds, const Rect& size) {
  return MakeRect(bounds.top, bounds.left, bounds.top + Height(size), bounds.left + Width(size));
}

// The port and its pixel map are separate records, and both have to be disposed of. The port
// points back at its window and draws into the store that the window owns, so the store must exist
// before this is called.
OpaqueGrafPtr* MakePort(OpaqueWindowPtr& window, const Rect& bounds) {
  qd::PixMapRecord* pixMap =
      core::AddRecord(std::make_unique<qd::PixMapRecord>(bounds, kStoreDepth));
  OpaqueGrafPtr* port = core::AddRecord(std::make_unique<OpaqueGrafPtr>(
      sim::ObjectKind::WindowPort, bounds, *pixMap, qd::State().mainDevice, *window.store,
      Point{0, 0}, Point{0, 0}));
  port->window = &window;
  return port;
}

void PlacePort(OpaqueGrafPtr& port, const Rect& area, const Rect& structure) {
  Rect& bounds = port.state->bounds;
  // Only the size follows the area; the top left corner stays, which preserves an origin the port
  // was given. The pixel map must carry the same bounds.
  bounds = Resized(bounds, area);
  port.pixMap->map.bounds = bounds;
  // With the structure at top 77, left 49 and the content at 100, 50, the content port begins 23
  // rows down and 1 column in; the structure port begins at 0, 0.
  port.storeOffset = {qd::Saturate16(area.top - structure.top),
                      qd::Saturate16(area.left - structure.left)};
  port.globalOrigin = {area.top, area.left};
}

void DisposeWindowPort(OpaqueGrafPtr* port) {
  qd::QDState& qd = qd::State();
  // The current port must not be left pointing at a record about to go, so the world port takes
  // over.
  if (qd.currentPort == port) qd.currentPort = qd.worldPort;
  // The pixel map goes first, as it is reached through the port.
  core::DisposeRecord(*port->pixMap);
  core::DisposeRecord(*port);
}

}  // namespace

void MakePorts(OpaqueWindowPtr& window) {
  const Rect& s = window.structure;
  window.store = std::make_unique<qd::PixelStore>(Width(s), Height(s), kStoreDepth);
  window.contentPort = MakePort(window, Resized({}, window.content));
  window.structurePort = MakePort(window, Resized({}, s));
  // The ports start with their corner at 0, 0 and no place in the store; this gives them their
  // offsets, global origins and visible regions.
  PlacePorts(window);
}

void PlacePorts(OpaqueWindowPtr& window) {
  const Rect& s = window.structure;
  if (window.store->Width() != Width(s) || window.store->Height() != Height(s)) {
    window.store->Resize(Width(s), Height(s));
  }
  PlacePort(*window.contentPort, window.content, s);
  OpaqueGrafPtr& structure = *window.structurePort;
  // PlacePort keeps the corner it finds, so the global corner has to be put in beforehand for a
  // custom definition. It is set anew each time because the window may have moved.
  if (window.definition != nullptr) structure.state->bounds = s;
  PlacePort(structure, s, s);
  structure.state->visible = qd::RegionOfRect(structure.state->bounds);
  ApplyVisibleRegion(window);
}

void DisposePorts(OpaqueWindowPtr& window) {
  DisposeWindowPort(window.contentPort);
  DisposeWindowPort(window.structurePort);
  window.contentPort = nullptr;
  window.structurePort = nullptr;
  window.store.reset();
}

void ApplyVisibleRegion(OpaqueWindowPtr& window) {
  const MacRegion& uncovered = window.uncovered;
  // Both regions are relative to the content, so they can be intersected before the change to the
  // port's own coordinates. Outside an update the serving region is absent and the uncovered
  // content applies whole.
  window.contentPort->state->visible =
      ToLocal(window, window.serving ? qd::Intersect(uncovered, *window.serving) : uncovered);
}

MacRegion ShownStructure(OpaqueWindowPtr& window) {
  if (!window.visible) return {};
  MacRegion covered;
  for (OpaqueWindowPtr* front : State().order) {
    // What lies behind the window cannot cover it, so the walk ends here.
    if (front == &window) break;
    if (front->visible) covered = qd::Union(covered, StructureRegion(*front));
  }
  return qd::Difference(StructureRegion(window), covered);
}

// Works in two passes. The first walks from front to back, gathering what is covered and giving
// every port its new region; the second draws and invalidates. Drawing during the first would meet
// ports that still have their old regions.
void UpdateVisibility(const OpaqueWindowPtr* quiet) {
  struct Exposure {
    OpaqueWindowPtr* window;
    MacRegion area;   // content-relative
    MacRegion frame;  // global: the custom frame that came to show
  };
  std::vector<Exposure> exposures;
  MacRegion covered;  // global: the structures of the visible windows in front
  for (OpaqueWindowPtr* window : State().order) {
    MacRegion uncovered;
    MacRegion framed;
    if (window->visible) {
      const MacRegion content = qd::RegionOfRect(window->content);
      const MacRegion structure = StructureRegion(*window);
      // Kept relative to the content, so a window that merely moves exposes nothing: content 100
      // px wide still spans 0 to 100 after a move of 30 px, and the difference from the old region
      // is empty.
      uncovered = FromGlobal(*window, qd::Difference(content, covered));
      if (window->definition != nullptr) {
        framed = FromGlobal(*window, qd::Difference(structure, covered));
      }
      // Added only after the window's own regions are taken, or its structure would cover its own
      // content.
      covered = qd::Union(covered, structure);
    }
    // Only newly shown parts count. A region that shrinks gives an empty difference, and a hidden
    // window, with nothing uncovered, exposes its whole unobstructed content when shown again.
    MacRegion exposed = qd::Difference(uncovered, window->uncovered);
    MacRegion frame = ToGlobal(*window, qd::Difference(framed, window->framed));
    window->uncovered = std::move(uncovered);
    window->framed = std::move(framed);
    ApplyVisibleRegion(*window);
    // Being quiet holds back the content's exposure only; a custom frame that came to show is
    // drawn all the same.
    const bool contentExposed = window != quiet && !qd::IsEmptyRegion(exposed);
    if (contentExposed || !qd::IsEmptyRegion(frame)) {
      exposures.push_back({window, contentExposed ? std::move(exposed) : MacRegion{}, frame});
    }
  }
  // Front-most first, once every port sees its new visible region.
  for (const Exposure& exposure : exposures) {
    OpaqueWindowPtr& window = *exposure.window;
    // The list holds plain pointers, and drawing a frame for one entry may run a custom
    // definition, so liveness is asked for each entry and again after its frame.
    if (!IsLive(&window)) continue;
    if (!qd::IsEmptyRegion(exposure.frame)) DrawFrameWithin(window, exposure.frame);
    if (!IsLive(&window) || qd::IsEmptyRegion(exposure.area)) continue;
    Invalidate(window, exposure.area);
    qd::FillRegionUnclipped(*window.contentPort, ToLocal(window, exposure.area), window.background);
    // The grow box lies within the content, so the erasure above may have wiped it; drawing the
    // frame puts it back.
    if ((window.attributes & kWindowResizableAttribute) != 0) DrawFrame(window);
  }
}

}  // namespace window

// The port belongs to the window and goes with it in DisposePorts.
CGrafPtr GetWindowPort(WindowRef inWindow) {
  const OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "GetWindowPort");
  return window == nullptr ? nullptr : window->contentPort;
}

CGrafPtr GetWindowStructurePort(WindowRef inWindow) {
  const OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "GetWindowStructurePort");
  return window == nullptr ? nullptr : window->structurePort;
}

void SetPortWindowPort(WindowRef inWindow) {
  const OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "SetPortWindowPort");
  if (window != nullptr) qd::MakeCurrent(window->contentPort, "SetPortWindowPort");
}

// Any live port is asked; only a window's ports answer a window.
WindowRef GetWindowFromPort(CGrafPtr port) {
  constexpr sim::ObjectKind kinds[] = {sim::ObjectKind::WindowPort, sim::ObjectKind::Port,
                                       sim::ObjectKind::GWorld};
  const auto* record =
      static_cast<const OpaqueGrafPtr*>(core::Verify(port, kinds, "GetWindowFromPort"));
  return record == nullptr ? nullptr : record->window;
}

EventTargetRef GetWindowEventTarget(WindowRef inWindow) {
  const OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "GetWindowEventTarget");
  return window == nullptr ? nullptr : window->target;
}
