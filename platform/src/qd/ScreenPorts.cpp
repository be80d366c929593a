/*
 * Finds the box around the screens, passing over devices that are not screens, and makes ports
 * over that box marked as being on screen.
 */
#include "qd/ScreenPorts.h"

#include "qd/Device.h"
#include "qd/Ports.h"
#include "qd/QDState.h"
#include "qd/RectMath.h"

namespace qd {

Rect DesktopBounds() {
  Rect bounds{};
  for (const DeviceRecord* device : State().devices) {
    if (!device->isScreen) continue;
    bounds = UnionOf(bounds, device->device.gdRect);
  }
  return bounds;
}

OpaqueGrafPtr* NewScreenPort() {
  OpaqueGrafPtr* port = NewPortOver(sim::ObjectKind::Port, DesktopBounds());
  port->onScreen = true;
  return port;
}

}  // namespace qd
