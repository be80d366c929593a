/*
 * Reads cursor, port and pixel-memory facts out of the drawing state, and can plant an empty
 * device in the device list. The port queries verify the port first and give 0 when that fails.
 */
#include "sim/QuickDraw.h"

#include <memory>

#include "core/Records.h"
#include "qd/Device.h"
#include "qd/PixelStore.h"
#include "qd/Ports.h"
#include "qd/QDState.h"

namespace sim {

GDHandle InjectEmptyDevice() {
  qd::QDState& qd = qd::State();
  qd::DeviceRecord* device = core::AddRecord(std::make_unique<qd::DeviceRecord>());
  // Placed at the front, so a walk of the list meets the empty record before the devices already
  // there.
  qd.devices.insert(qd.devices.begin(), device);
  return device->AsHandle();
}

ShownCursor CurrentCursor() {
  return qd::State().cursor;
}

bool IsCursorHidden() {
  // Hiding is a level and not a flag: at level 2, one step down still leaves the cursor hidden.
  return qd::State().cursorHideLevel > 0;
}

int InitCursorCount() {
  return qd::State().initCursorCalls;
}

int FlushCount(CGrafPtr port) {
  const OpaqueGrafPtr* record = qd::VerifyPort(port, "sim::FlushCount");
  return record == nullptr ? 0 : record->state->flushes;
}

int IgnoredPortSwitches() {
  return qd::State().ignoredPortSwitches;
}

uint32_t PortPixel(CGrafPtr port, short h, short v) {
  OpaqueGrafPtr* record = qd::VerifyPort(port, "sim::PortPixel");
  return record == nullptr ? 0 : qd::LocalPixel(*record, h, v);
}

PixelBytes HeldPixelBytes() {
  const qd::PixelStore::HeldBytes held = qd::PixelStore::AllBytes();
  return {held.now, held.peak};
}

void ResetPixelBytesPeak() {
  qd::PixelStore::ResetPeakBytes();
}

}  // namespace sim
