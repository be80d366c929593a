// Ports without a window: they cover the desktop and draw onto the screen (qd/ScreenPorts.h), into
// a store of their own made at first use. Their visible region is whatever was set, the whole
// bounds to begin with.
#include <array>
#include <memory>

#include "core/Arguments.h"
#include "core/Records.h"
#include "qd/Device.h"
#include "qd/Ports.h"
#include "qd/QDState.h"
#include "qd/ScreenPorts.h"

namespace {

constexpr std::array kFreePortKinds{sim::ObjectKind::Port};

// Copies a region-valued field of a port into a caller's region; answers the caller's region.
RgnHandle CopyOut(CGrafPtr port, RgnHandle rgn, MacRegion qd::PortState::*field, const char* api) {
  const OpaqueGrafPtr* record = qd::VerifyPort(port, api);
  qd::RegionRecord* region = qd::VerifyRegion(rgn, api);
  if (record != nullptr && region != nullptr) region->shape = (*record->state).*field;
  return rgn;
}

// Copies a point-valued field of a port out; answers the caller's pointer.
Point* CopyOut(CGrafPtr port, Point* out, Point qd::PortState::*field, const char* api) {
  const OpaqueGrafPtr* record = qd::VerifyPort(port, api);
  if (record != nullptr && core::Given(out, api)) *out = (*record->state).*field;
  return out;
}

}  // namespace

namespace qd {

OpaqueGrafPtr* NewPortOver(sim::ObjectKind kind, const Rect& bounds) {
  const QDState& qd = State();
  const SInt16 depth = MainDepth(qd.mainDevice);
  PixMapRecord* pixMap = core::AddRecord(std::make_unique<PixMapRecord>(bounds, depth));
  return core::AddRecord(std::make_unique<OpaqueGrafPtr>(
      kind, bounds, *pixMap, qd.mainDevice, std::make_unique<PixelStore>(0, 0, depth)));
}

}  // namespace qd

CGrafPtr CreateNewPort() {
  return qd::NewScreenPort();
}

// Disposing the current port makes the world's own port and the main device current.
void DisposePort(CGrafPtr port) {
  auto* record = static_cast<OpaqueGrafPtr*>(
      core::Verify(port, kFreePortKinds, "DisposePort", core::kDoubleDispose));
  if (record == nullptr) return;
  qd::QDState& qd = qd::State();
  if (qd.currentPort == record) {
    qd.currentPort = qd.worldPort;
    qd.currentDevice = qd.mainDevice;
  }
  core::DisposeRecord(*record->pixMap);
  core::DisposeRecord(*record);
}

RgnHandle GetPortVisibleRegion(CGrafPtr port, RgnHandle visRgn) {
  return CopyOut(port, visRgn, &qd::PortState::visible, "GetPortVisibleRegion");
}

void SetPortVisibleRegion(CGrafPtr port, RgnHandle visRgn) {
  OpaqueGrafPtr* record = qd::VerifyPort(port, "SetPortVisibleRegion");
  const qd::RegionRecord* region = qd::VerifyRegion(visRgn, "SetPortVisibleRegion");
  if (record != nullptr && region != nullptr) record->state->visible = region->shape;
}

RgnHandle GetPortClipRegion(CGrafPtr port, RgnHandle clipRgn) {
  return CopyOut(port, clipRgn, &qd::PortState::clip, "GetPortClipRegion");
}

Point* GetPortPenLocation(CGrafPtr port, Point* penLocation) {
  return CopyOut(port, penLocation, &qd::PortState::penLoc, "GetPortPenLocation");
}

Point* GetPortPenSize(CGrafPtr port, Point* penSize) {
  return CopyOut(port, penSize, &qd::PortState::penSize, "GetPortPenSize");
}
