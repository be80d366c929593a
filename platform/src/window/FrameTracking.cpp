// Frame tracking: DragWindow, TrackGoAway, TrackBox and GrowWindow. Each sample is WaitMouseUp
// (which consumes the mouse-up) and GetGlobalMouse, so the loop steps one tick per polling call
// until the button is released; the sample taken at the release counts too.
#include "window/FrameTracking.h"

#include <algorithm>

#include "core/Arguments.h"
#include "events/Waits.h"
#include "mac/Events.h"
#include "qd/Raster.h"
#include "qd/RectMath.h"
#include "window/CustomDefinitions.h"
#include "window/ResizeLimits.h"
#include "window/WindowCoordinates.h"
#include "window/WindowEvents.h"
#include "window/WindowGeometry.h"

namespace window {

namespace {

constexpr UInt32 kDragAttributes = kBoundsChangeUserDrag | kBoundsChangeOriginChanged;
constexpr UInt32 kResizeAttributes = kBoundsChangeUserResize | kBoundsChangeSizeChanged;
constexpr SInt16 kNoDefinitionPart = 0;

// False once the button was released; where is then the mouse at the release.
bool NextSample(Point& where) {
  return events::WaitMouseUpAt(where);
}

// The mouse must stay in the limit; a null or empty rectangle means the gray region.
MacRegion DragLimit(const Rect* limit) {
  if (limit != nullptr && !qd::IsEmptyRect(*limit)) return qd::RegionOfRect(*limit);
  const qd::RegionRecord* gray = qd::VerifyRegion(GetGrayRgn(), "DragWindow");
  return gray == nullptr ? MacRegion{} : gray->shape;
}

bool IsZoomPart(WindowPartCode part) {
  return part == inZoomIn || part == inZoomOut;
}

// Whether the point hits this part of this window, as FindWindow sees it (a window in front
// hides the part).
bool Hits(OpaqueWindowPtr& window, WindowPartCode part, Point where) {
  WindowRef found = nullptr;
  const WindowPartCode hit = FindWindow(where, &found);
  return found == &window && (hit == part || (IsZoomPart(hit) && IsZoomPart(part)));
}

// The pressed look of a close or zoom box: a custom definition draws the part (1001 with its own
// part code, 0 when released); a standard frame has the box inverted.
class PressFeedback {
 public:
  PressFeedback(OpaqueWindowPtr& window, WindowPartCode part) : window_(window), part_(part) {}

  void Show(bool pressed) {
    if (pressed == pressed_ || !IsLive(&window_) || !window_.visible) return;
    pressed_ = pressed;
    if (window_.definition != nullptr) {
      DrawPart(pressed ? static_cast<SInt16>(part_ - 2) : kNoDefinitionPart);
    } else {
      InvertBox();
    }
  }

 private:
  void DrawPart(SInt16 definitionPart) { DrawCustomPart(window_, definitionPart); }
  // Inverting twice restores the frame.
  void InvertBox() {
    const WindowRegionCode code = part_ == inGoAway ? kWindowCloseBoxRgn : kWindowZoomBoxRgn;
    const MacRegion box = Region(window_, code).value_or(MacRegion{});
    OpaqueGrafPtr& port = *window_.structurePort;
    const Rect& bounds = port.state->bounds;
    qd::FillShape(
        port, Offset(box, bounds.left - window_.structure.left, bounds.top - window_.structure.top),
        qd::Fill::kInvert);
  }

  OpaqueWindowPtr& window_;
  WindowPartCode part_;
  bool pressed_ = false;
};

// Highlights while the mouse is over the part; true when released over it.
Boolean TrackPart(WindowRef inWindow, Point start, WindowPartCode part, const char* api) {
  OpaqueWindowPtr* window = VerifyWindow(inWindow, api);
  if (window == nullptr) return false;
  PressFeedback feedback(*window, part);
  bool inside = Hits(*window, part, start);
  feedback.Show(inside);
  Point where = start;
  for (bool down = true; down;) {
    down = NextSample(where);
    if (!IsLive(window)) return false;
    inside = Hits(*window, part, where);
    feedback.Show(inside && down);
  }
  return inside;
}

int Limited(int value, int minimum, int maximum) {
  return std::max(0, std::min(std::max(value, minimum), maximum));
}

}  // namespace

void ResizeTrack(OpaqueWindowPtr& window, Point start) {
  const Rect limits = ResizeLimitsOf(window);
  const long size = GrowWindow(&window, start, &limits);
  if (size == 0 || !IsLive(&window)) return;
  const Rect original = window.content;
  const Rect proposed = MakeRect(original.top, original.left, original.top + (size >> 16),
                                 original.left + (size & 0xFFFF));
  const Rect bounds = SendBoundsChanging(window, kResizeAttributes, original, proposed);
  if (!IsLive(&window)) return;
  SizeWindow(&window, static_cast<short>(std::max(0, bounds.right - bounds.left)),
             static_cast<short>(std::max(0, bounds.bottom - bounds.top)), true);
  if (IsLive(&window)) SendBoundsChanged(window, kResizeAttributes, original, window.content);
}

}  // namespace window

// Each move proposes the content moved with the mouse from where the drag began; what the
// handlers leave in 'crct' is applied with MoveWindow, so a group that moves together follows. A
// mouse outside the limit leaves the window where it was. A drag that moved the window ends with
// 27, then 52.
void DragWindow(WindowRef inWindow, Point startPt, const Rect* boundsRect) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "DragWindow");
  if (window == nullptr) return;
  const MacRegion limit = window::DragLimit(boundsRect);
  const Rect original = window->content;
  Point last = startPt;
  Point where = startPt;
  bool moved = false;
  for (bool down = true; down;) {
    down = window::NextSample(where);
    if ((where.h == last.h && where.v == last.v) || !qd::ContainsPoint(limit, where)) continue;
    last = where;
    const Rect proposed = qd::OffsetOf(original, where.h - startPt.h, where.v - startPt.v);
    const Rect bounds =
        window::SendBoundsChanging(*window, window::kDragAttributes, original, proposed);
    if (!window::IsLive(window)) return;
    if (bounds.left == window->content.left && bounds.top == window->content.top) continue;
    MoveWindow(window, bounds.left, bounds.top, false);
    if (!window::IsLive(window)) return;
    moved = true;
  }
  if (!moved) return;
  window::SendBoundsChanged(*window, window::kDragAttributes, original, window->content);
  if (window::IsLive(window)) window::SendWindowEvent(*window, kEventWindowDragCompleted);
}

Boolean TrackGoAway(WindowRef window, Point thePt) {
  return window::TrackPart(window, thePt, inGoAway, "TrackGoAway");
}

// Either zoom part stands for the zoom box.
Boolean TrackBox(WindowRef window, Point thePt, WindowPartCode part) {
  if (!window::IsZoomPart(part)) return false;
  return window::TrackPart(window, thePt, part, "TrackBox");
}

// The size follows the mouse from where the track began, within the limits; nothing is drawn.
long GrowWindow(WindowRef inWindow, Point startPt, const Rect* bounds) {
  constexpr const char* kApi = "GrowWindow";
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, kApi);
  if (window == nullptr || !core::Given(bounds, kApi)) return 0;
  const int width = window->content.right - window->content.left;
  const int height = window->content.bottom - window->content.top;
  Point where = startPt;
  while (window::NextSample(where)) {
  }
  if (!window::IsLive(window)) return 0;
  const int newWidth = window::Limited(width + where.h - startPt.h, bounds->left, bounds->right);
  const int newHeight = window::Limited(height + where.v - startPt.v, bounds->top, bounds->bottom);
  if (newWidth == width && newHeight == height) return 0;
  return static_cast<long>(newHeight) << 16 | newWidth;
}
