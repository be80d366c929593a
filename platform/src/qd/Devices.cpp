// Screens and devices: the device list, device attributes, the current device, the menu bar and
// the positioning bounds.
#include <algorithm>

#include "core/Arguments.h"
#include "core/World.h"
#include "mac/MacErrors.h"
#include "mac/MacWindows.h"
#include "mac/Menus.h"
#include "qd/Device.h"
#include "qd/QDState.h"

namespace {

qd::DeviceRecord* VerifyDevice(GDHandle gdh, const char* api) {
  return qd::VerifyRecord<qd::DeviceRecord>(gdh, api);
}

}  // namespace

GDHandle GetMainDevice() {
  return qd::State().mainDevice;
}

GDHandle GetDeviceList() {
  const auto& devices = qd::State().devices;
  return devices.empty() ? nullptr : devices.front()->AsHandle();
}

GDHandle GetNextDevice(GDHandle curDevice) {
  const qd::DeviceRecord* device = VerifyDevice(curDevice, "GetNextDevice");
  if (device == nullptr) return nullptr;
  const auto& devices = qd::State().devices;
  auto next = std::find(devices.begin(), devices.end(), device);
  // A device that verifies may still be absent from the list, so the search result is tested
  // before it is advanced; incrementing the end iterator would be undefined.
  if (next == devices.end() || ++next == devices.end()) return nullptr;
  return (*next)->AsHandle();
}

Boolean TestDeviceAttribute(GDHandle gdh, short attribute) {
  const qd::DeviceRecord* device = VerifyDevice(gdh, "TestDeviceAttribute");
  if (device == nullptr) return false;
  switch (attribute) {
    case mainScreen:
      return device->isMain;
    case screenDevice:
      return device->isScreen;
    case screenActive:
      return device->isActive;
    default:
      return false;
  }
}

GDHandle GetGDevice() {
  return qd::State().currentDevice;
}

void SetGDevice(GDHandle gd) {
  // A handle that does not verify leaves the current device as it was.
  if (VerifyDevice(gd, "SetGDevice") != nullptr) qd::State().currentDevice = gd;
}

short GetMBarHeight() {
  return core::TheWorld().Config().menuBarHeight;
}

OSStatus GetAvailableWindowPositioningBounds(GDHandle inDevice, Rect* outAvailableRect) {
  constexpr const char* kApi = "GetAvailableWindowPositioningBounds";
  const qd::DeviceRecord* device = VerifyDevice(inDevice, kApi);
  // A handle can verify and still have a null master pointer, as the injected empty one does, so
  // both are tested.
  if (device == nullptr || device->master == nullptr) return paramErr;
  if (!core::Given(outAvailableRect, kApi)) return paramErr;
  Rect available = device->device.gdRect;
  // Only the main screen gives up room for the menu bar and dock; other screens answer their full
  // rectangle.
  if (device->isMain) {
    const sim::WorldConfig& config = core::TheWorld().Config();
    // Both edges are clamped so the result can be empty but not inverted. With a screen from 0 to
    // 480, a menu bar of 22 and a dock band of 70, the answer runs from 22 to 410. With a screen
    // only 20 high, top stops at 20, and bottom, clamped against that new top, stays at 20.
    available.top =
        static_cast<SInt16>(std::min<int>(available.top + config.menuBarHeight, available.bottom));
    available.bottom =
        static_cast<SInt16>(std::max<int>(available.bottom - config.dockBand, available.top));
  }
  *outAvailableRect = available;
  return noErr;
}
