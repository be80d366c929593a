#include "qd/QDState.h"

#include <memory>

#include "core/Records.h"
#include "qd/Device.h"
#include "qd/Port.h"
#include "qd/Ports.h"

namespace qd {

namespace {

void Start(QDState& qd, const sim::WorldConfig& config) {
  qd.started = true;
  for (const sim::ScreenConfig& screen : config.screens) {
    PixMapRecord* pixMap =
        core::AddRecord(std::make_unique<PixMapRecord>(screen.bounds, screen.depth));
    DeviceRecord* device =
        core::AddRecord(std::make_unique<DeviceRecord>(screen, pixMap->AsHandle()));
    qd.devices.push_back(device);
    if (screen.main && qd.mainDevice == nullptr) qd.mainDevice = device->AsHandle();
  }
  // The world's own port is the window manager's port: it belongs to the stand-in, covers the
  // main screen and allocates its pixels only when drawn into.
  const Rect main = qd.mainDevice == nullptr ? Rect{} : (*qd.mainDevice)->gdRect;
  qd.worldPort = NewPortOver(sim::ObjectKind::WindowPort, main);
  qd.currentPort = qd.worldPort;
  qd.currentDevice = qd.mainDevice;
}

}  // namespace

QDState& State() {
  core::World& world = core::TheWorld();
  if (!world.qd.started) Start(world.qd, world.Config());
  return world.qd;
}

}  // namespace qd
