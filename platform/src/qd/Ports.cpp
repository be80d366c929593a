// Ports: the current port, bounds, pixel maps and flushing.
#include "qd/Ports.h"

#include <algorithm>
#include <array>

#include "core/Arguments.h"
#include "core/Verify.h"
#include "core/World.h"
#include "qd/QDState.h"

namespace qd {

namespace {

constexpr std::array kPortKinds{sim::ObjectKind::Port, sim::ObjectKind::GWorld};

bool IsPortKind(sim::ObjectKind kind) {
  return std::find(kPortKinds.begin(), kPortKinds.end(), kind) != kPortKinds.end();
}

}  // namespace

OpaqueGrafPtr* VerifyPort(const void* port, const char* api) {
  return static_cast<OpaqueGrafPtr*>(core::Verify(port, kPortKinds, api));
}

PortState& Current() {
  return *State().currentPort->state;
}

bool MakeCurrent(CGrafPtr port, const char* api) {
  const core::Object* found = port == nullptr ? nullptr : core::TheWorld().Find(port);
  if (found != nullptr && IsPortKind(found->header.kind) &&
      found->header.state == core::State::kDisposed) {
    ++State().ignoredPortSwitches;
    return false;
  }
  OpaqueGrafPtr* live = VerifyPort(port, api);
  if (live == nullptr) return false;
  State().currentPort = live;
  return true;
}

}  // namespace qd

void GetPort(GrafPtr* port) {
  if (core::Given(port, "GetPort")) *port = qd::State().currentPort;
}

void SetPort(GrafPtr port) {
  qd::MakeCurrent(port, "SetPort");
}

Rect* GetPortBounds(CGrafPtr port, Rect* rect) {
  const OpaqueGrafPtr* record = qd::VerifyPort(port, "GetPortBounds");
  if (record != nullptr && core::Given(rect, "GetPortBounds")) *rect = record->state->bounds;
  return rect;
}

PixMapHandle GetPortPixMap(CGrafPtr port) {
  OpaqueGrafPtr* record = qd::VerifyPort(port, "GetPortPixMap");
  return record == nullptr ? nullptr : record->pixMap->AsHandle();
}

short GetPixDepth(PixMapHandle pixMap) {
  const qd::PixMapRecord* record = qd::VerifyRecord<qd::PixMapRecord>(pixMap, "GetPixDepth");
  return record == nullptr ? 0 : record->map.pixelSize;
}

void QDFlushPortBuffer(CGrafPtr port, RgnHandle region) {
  OpaqueGrafPtr* record = qd::VerifyPort(port, "QDFlushPortBuffer");
  if (record == nullptr) return;
  if (region != nullptr &&
      qd::VerifyRecord<qd::RegionRecord>(region, "QDFlushPortBuffer") == nullptr) {
    return;
  }
  ++record->state->flushes;
}
