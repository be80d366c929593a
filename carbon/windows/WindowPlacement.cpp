// Placing windows on the screen they are on, and the screen helpers behind it.
#include <algorithm>
#include <cstdint>

#include <kx/kx_abi.h>
#include <mac/Menus.h>
#include <mac/QuickDraw.h>

#include "carbon/windows/WindowLayer.h"
#include "frame/ErrorCodes.h"
#include "frame/Geometry.h"
#include "frame/GestaltValue.h"
#include "frame/KXErrException.h"
#include "model/dialogs/ZEKDialogList.h"

namespace {

using ZEKGeometry::ClampToShort;

// A placement point finds its screen a little inside the window's corner.
constexpr short kPointSlack = 5;

// Refuses a null handle and a handle to nothing alike with kErrParameter, so callers can read the
// record without a check. The result refers to the device's own record, not a copy.
const GDevice& DeviceRecord(GDHandle device) {
  if (device == nullptr || *device == nullptr) throw Tessel::KXErrException(kErrParameter);
  return **device;
}

bool IsActiveScreen(GDHandle device) {
  return TestDeviceAttribute(device, screenDevice) && TestDeviceAttribute(device, screenActive);
}

// The device rectangle of every active screen, first to last, until visit answers true.
template <typename Visit>
void ForEachActiveScreen(Visit visit) {
  for (GDHandle device = GetDeviceList(); device != nullptr; device = GetNextDevice(device)) {
    const Rect& bounds = DeviceRecord(device).gdRect;
    if (IsActiveScreen(device) && visit(device, bounds)) return;
  }
}

// A value of 0 stands for the original QuickDraw, which has no graphics devices, so both bounds
// helpers below ask here before they read one.
bool HasColorQuickDraw() {
  return GetGestaltValue(kx::FourCC("qd  ")) > 0;
}

// A part of the free room: the ratio of it, rounded half away from zero, never before the area's
// start. The fixed-point product is taken in 64 bits, so rooms past 32767 do not overflow.
int16_t PlaceInRoom(int16_t start, int32_t room, Fixed ratio) {
  const int64_t product = int64_t{room} * ratio;
  // Division cuts toward zero, so the half carries the product's sign. Room 301 at ratio 1/2 gives
  // 150.5, which becomes 151; room -100 gives -50, and the maximum below then returns the start
  // itself.
  const int64_t half = product < 0 ? -0x8000 : 0x8000;
  const int64_t offset = (product + half) / 0x10000;
  return ClampToShort(std::max<int64_t>(start, start + offset));
}

void MoveWindowTo(WindowRef window, const Rect& bounds) {
  MoveWindow(window, bounds.left, bounds.top, false);
  PlaceDialogOfWindow(window);
}

// Half the free room across, a third of it down.
void MoveWindowIntoArea(WindowRef window, const Rect& area, Rect& bounds) {
  // In an area 800 wide and 600 high, a window 300 wide and 200 high lands 250 from the left and
  // 133 from the top.
  PositionRectInArea(area, bounds, FixRatio(1, 2), FixRatio(1, 3));
  MoveWindowTo(window, bounds);
}

}  // namespace

void PlaceWindowOnScreen(WindowRef window, Rect& bounds) {
  // The point {0, 0} counts as no point, which sends the window straight to the centring branch.
  PlaceWindowAtPoint(window, Point{0, 0}, bounds);
}

void PlaceWindowAtPoint(WindowRef window, Point point, Rect& bounds) {
  GetWindowContentBounds(window, bounds);
  if (point.v != 0 || point.h != 0) {
    const short v = ClampToShort(point.v + kPointSlack);
    const short h = ClampToShort(point.h + kPointSlack);
    // SectRect finds nothing in an empty rectangle, so the probe is one pixel each way. Near 32767
    // the clamping makes two edges equal, the probe is empty and the window is centred instead.
    const Rect probe{v, h, ClampToShort(v + 1), ClampToShort(h + 1)};
    bool onScreen = false;
    ForEachActiveScreen([&](GDHandle, const Rect& screen) {
      Rect common{};
      onScreen = SectRect(&probe, &screen, &common);
      return onScreen;
    });
    if (onScreen) {
      // Shifting by the difference keeps the size and puts the corner on the point itself, without
      // the slack. OffsetRect takes the horizontal distance first, unlike Point and Rect.
      OffsetRect(&bounds, ClampToShort(point.h - bounds.left), ClampToShort(point.v - bounds.top));
      MoveWindowTo(window, bounds);
      return;
    }
  }
  Rect area{};
  GetWindowScreenArea(area, window);
  MoveWindowIntoArea(window, area, bounds);
}

void PlaceWindowOnMainScreen(WindowRef window, Rect& bounds) {
  GetWindowContentBounds(window, bounds);
  Rect area{};
  GetMainDeviceBounds(area);
  area.top = ClampToShort(area.top + GetMBarHeight());
  MoveWindowIntoArea(window, area, bounds);
}

void GetWindowScreenArea(Rect& area, WindowRef window) {
  GetWindowDeviceBounds(area, window);
  Rect main{};
  GetMainDeviceBounds(main);
  // The menu bar is taken off the main screen alone, which is recognised by its rectangle.
  if (EqualRect(&area, &main)) area.top = ClampToShort(area.top + GetMBarHeight());
}

void GetWindowDeviceBounds(Rect& area, WindowRef window) {
  if (!HasColorQuickDraw()) {
    GetMainDeviceBounds(area);
    return;
  }
  area = DeviceRecord(GetDeviceOfWindow(window)).gdRect;
}

void GetMainDeviceBounds(Rect& area) {
  area = Rect{};
  if (HasColorQuickDraw()) area = DeviceRecord(GetMainDevice()).gdRect;
}

GDHandle GetDeviceOfWindow(WindowRef window) {
  Rect content{};
  GetWindowContentBounds(window, content);
  // A content area without height overlaps no screen. Lifting its top by one, as from {40, 10, 40,
  // 200} to {39, 10, 40, 200}, lets its position still choose a device.
  if (EmptyRect(&content)) content.top = ClampToShort(content.top - 1);
  return GetDeviceForRect(content);
}

GDHandle GetDeviceForRect(const Rect& rect) {
  GDHandle best = GetMainDevice();
  int64_t bestArea = 0;
  ForEachActiveScreen([&](GDHandle device, const Rect& screen) {
    Rect common{};
    if (SectRect(&rect, &screen, &common)) {
      const int64_t area = int64_t{common.right - common.left} * (common.bottom - common.top);
      // Strictly greater, so of equal overlaps the first screen wins, and a rectangle that touches
      // none keeps the main device.
      if (area > bestArea) {
        best = device;
        bestArea = area;
      }
    }
    return false;
  });
  return best;
}

void PositionRectInArea(const Rect& area, Rect& rect, Fixed horizontalRatio, Fixed verticalRatio) {
  const int32_t width = rect.right - rect.left;
  const int32_t height = rect.bottom - rect.top;
  const int16_t top = PlaceInRoom(area.top, (area.bottom - area.top) - height, verticalRatio);
  const int16_t left = PlaceInRoom(area.left, (area.right - area.left) - width, horizontalRatio);
  rect = {top, left, ClampToShort(top + height), ClampToShort(left + width)};
}
