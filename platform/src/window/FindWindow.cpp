// FindWindow: the main menu bar, then the front-most visible window whose structure holds the
// point. A custom definition answers with its hit test; its part codes map to FindWindow's.
#include <utility>

#include "core/World.h"
#include "qd/QDState.h"
#include "window/CustomDefinitions.h"
#include "window/WindowGeometry.h"
#include "window/WindowState.h"

namespace window {

namespace {

constexpr SInt16 wNoHit = 0;

bool InMenuBar(Point pt) {
  const GDHandle main = qd::State().mainDevice;
  if (main == nullptr) return false;
  const Rect& screen = (*main)->gdRect;
  const Rect bar{screen.top, screen.left,
                 static_cast<SInt16>(screen.top + core::TheWorld().Config().menuBarHeight),
                 screen.right};
  return PtInRect(pt, &bar);
}

WindowPartCode StandardPart(OpaqueWindowPtr& window, Point pt) {
  constexpr std::pair<WindowRegionCode, WindowPartCode> kParts[] = {
      {kWindowCloseBoxRgn, inGoAway},
      {kWindowZoomBoxRgn, inZoomOut},
      {kWindowCollapseBoxRgn, inCollapseBox},
      {kWindowDragRgn, inDrag},
      {kWindowGrowRgn, inGrow},
      {kWindowContentRgn, inContent}};
  for (const auto& [code, part] : kParts) {
    if (qd::ContainsPoint(Region(window, code).value_or(MacRegion{}), pt)) return part;
  }
  return inStructure;
}

// The definition's part as FindWindow answers it; 0 means the point misses this window. A
// definition's own parts come back as the structure, whose click the definition hit-tests again.
WindowPartCode MappedPart(SInt16 part) {
  if (part == wNoHit) return inDesk;
  if ((part >= 1 && part <= 6) || (part >= 9 && part <= 11)) {
    return static_cast<WindowPartCode>(part + 2);
  }
  return inStructure;
}

WindowPartCode CustomPart(OpaqueWindowPtr& window, Point pt) {
  const std::optional<SInt16> part = CustomHitTest(window, pt);
  return part ? MappedPart(*part) : inStructure;
}

}  // namespace

}  // namespace window

WindowPartCode FindWindow(Point thePoint, WindowRef* outWindow) {
  if (outWindow != nullptr) *outWindow = nullptr;
  if (window::InMenuBar(thePoint)) return inMenuBar;
  // A hit test may change the list; the windows are asked in the order the call began with.
  const std::vector<OpaqueWindowPtr*> order = window::State().order;
  for (OpaqueWindowPtr* candidate : order) {
    if (!window::IsLive(candidate) || !candidate->visible) continue;
    if (!qd::ContainsPoint(window::StructureRegion(*candidate), thePoint)) continue;
    const WindowPartCode part = candidate->definition != nullptr
                                    ? window::CustomPart(*candidate, thePoint)
                                    : window::StandardPart(*candidate, thePoint);
    if (part == inDesk || !window::IsLive(candidate)) continue;
    if (outWindow != nullptr) *outWindow = candidate;
    return part;
  }
  return inDesk;
}
