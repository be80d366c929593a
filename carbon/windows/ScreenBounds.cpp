/*
 * Finds the active screen under a global point and answers its whole rectangle or the part windows
 * may take. The system version decides how the free part is found: from kCarbonSystem on the
 * Window Manager is asked, below it the device rectangle is used. The dialog area is built on the
 * main screen's free part. A false answer means no active screen holds the point, and the caller's
 * bounds are left unchanged.
 */
#include "carbon/windows/ScreenBounds.h"

#include <mac/MacWindows.h>
#include <mac/Menus.h>
#include <mac/QuickDraw.h>

#include "carbon/windows/MacRect.h"
#include "carbon/windows/OSStatusException.h"
#include "frame/ErrorCodes.h"
#include "frame/GestaltValue.h"
#include "frame/KXErrException.h"
#include "frame/ZEKContext.h"

namespace {

constexpr uint32_t kCarbonSystem = 0x1000;
// The main screen's top-left corner is the global origin, so this point lies on it.
constexpr Point kMainScreenPoint{1, 1};

uint32_t SystemVersion() {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr ? context->GetSystemVersion()
                            : static_cast<uint32_t>(GetGestaltValue(FourCC("sysv")));
}

// The right and bottom edges are outside, so adjoining screens never share a point: with screens
// meeting at 1024, that column belongs to the right one.
bool Contains(const Rect& rect, Point point) {
  return point.v >= rect.top && point.v < rect.bottom && point.h >= rect.left &&
         point.h < rect.right;
}

// The first active screen device whose rectangle contains the point, or null.
GDHandle FindScreenDevice(Point point) {
  for (GDHandle device = GetDeviceList(); device != nullptr; device = GetNextDevice(device)) {
    if (*device == nullptr) throw Tessel::KXErrException(kErrParameter);
    if (TestDeviceAttribute(device, screenDevice) && TestDeviceAttribute(device, screenActive) &&
        Contains((*device)->gdRect, point)) {
      return device;
    }
  }
  return nullptr;
}

// The part of a screen that windows may take: all of it but the menu bar and the dock.
Rect AvailableBoundsOf(GDHandle device) {
  Rect available{};
  ThrowIfOSStatus(GetAvailableWindowPositioningBounds(device, &available));
  return available;
}

}  // namespace

bool GetScreenBoundsAtPoint(Point point, Rect& bounds) {
  const GDHandle device = FindScreenDevice(point);
  if (device == nullptr) return false;
  bounds = (*device)->gdRect;
  return true;
}

bool GetScreenAvailableBoundsAtPoint(Point point, Rect& bounds) {
  const GDHandle device = FindScreenDevice(point);
  if (device == nullptr) return false;
  // On the older systems this is the whole screen, menu bar included.
  bounds = SystemVersion() < kCarbonSystem ? (*device)->gdRect : AvailableBoundsOf(device);
  return true;
}

bool GetMainScreenAvailableBounds(Rect& bounds) {
  if (SystemVersion() < kCarbonSystem) {
    if (!GetScreenBoundsAtPoint(kMainScreenPoint, bounds)) return false;
    bounds.top = static_cast<SInt16>(bounds.top + GetMBarHeight());
    return true;
  }
  const GDHandle device = FindScreenDevice(kMainScreenPoint);
  if (device == nullptr) return false;
  bounds = AvailableBoundsOf(device);
  return true;
}

bool GetMainScreenDialogBounds(Rect& bounds) {
  Rect area{};
  if (!GetMainScreenAvailableBounds(area)) return false;
  // An area of (22, 0, 768, 1024) becomes (24, 5, 762, 1019).
  ZEKRect inset{static_cast<int16_t>(area.top + 2), static_cast<int16_t>(area.left + 5),
                static_cast<int16_t>(area.bottom - 6), static_cast<int16_t>(area.right - 5)};
  const ZEKContext* context = ZEKContext::Get();
  if (context != nullptr && context->GetScreenRectProc() != nullptr) {
    // Called after the margins are applied, so whatever the procedure writes into the rectangle is
    // used as it is.
    context->GetScreenRectProc()(&inset, 0);
  }
  bounds = ToMacRect(inset);
  return true;
}
