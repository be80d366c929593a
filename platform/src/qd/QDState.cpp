#include "qd/QDState.h"

#include <memory>

#include "core/Records.h"
#include "qd/Device.h"
#include "qd/Port.h"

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
  const GDevice* main = qd.mainDevice == nullptr ? nullptr : *qd.mainDevice;
  const Rect bounds = main == nullptr ? Rect{} : main->gdRect;
  // The world port covers the main screen.
  PixMapRecord* pixMap =
      core::AddRecord(std::make_unique<PixMapRecord>(bounds, MainDepth(qd.mainDevice)));
  qd.worldPort = core::AddRecord(
      std::make_unique<OpaqueGrafPtr>(sim::ObjectKind::Port, bounds, *pixMap, qd.mainDevice));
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
