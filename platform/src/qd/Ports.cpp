// Ports: the current port, bounds and pixel maps.
#include "qd/Ports.h"

#include <algorithm>
#include <array>

#include "core/Arguments.h"
#include "core/Verify.h"
#include "core/World.h"
#include "qd/QDState.h"

namespace qd {

namespace {

// VerifyPort, MakeCurrent and IsValidPort share this list, so they agree on what counts as a port.
constexpr std::array kPortKinds{sim::ObjectKind::Port, sim::ObjectKind::GWorld,
                                sim::ObjectKind::WindowPort};

bool IsPortKind(sim::ObjectKind kind) {
  return std::find(kPortKinds.begin(), kPortKinds.end(), kind) != kPortKinds.end();
}

}  // namespace

OpaqueGrafPtr* VerifyPort(const void* port, const char* api) {
  return static_cast<OpaqueGrafPtr*>(core::Verify(port, kPortKinds, api));
}

PortState& Current() {
  // Disposal empties the optional state, so this dereference relies on the current port being
  // live.
  return *CurrentPort().state;
}

OpaqueGrafPtr& CurrentPort() {
  return *State().currentPort;
}

bool MakeCurrent(CGrafPtr port, const char* api) {
  // The disposed case has to be caught before VerifyPort, which would report it as misuse. Null
  // and unknown references fall through to VerifyPort for that report.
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

PixelStore* PixelsOf(OpaqueGrafPtr& port) {
  PixelStore* store = port.store;
  const Rect& bounds = port.state->bounds;
  // Width 0 marks an owned store that has not been sized yet. Bounds from 10 to 110 across make it
  // 100 pixels wide; empty bounds leave it at 0, so the test runs again at the next call. A shared
  // store is left as it is.
  if (port.owned != nullptr && store->Width() == 0 && !IsEmptyRect(bounds)) {
    store->Resize(bounds.right - bounds.left, bounds.bottom - bounds.top);
  }
  return store;
}

uint32_t LocalPixel(OpaqueGrafPtr& port, int h, int v) {
  const Rect& bounds = port.state->bounds;
  const PixelStore* store = PixelsOf(port);
  // The store's own range check is not enough: in a shared store a point outside the port can
  // still hit a pixel. With bounds.left 0 and storeOffset.h 5, h = -1 would read store column 4.
  if (store == nullptr || h < bounds.left || h >= bounds.right || v < bounds.top ||
      v >= bounds.bottom) {
    return 0;
  }
  return store->Get(h - bounds.left + port.storeOffset.h, v - bounds.top + port.storeOffset.v);
}

OpaqueGrafPtr* PortOfBitMap(const PixMap* bitMap, const char* api) {
  if (!core::Given(bitMap, api)) return nullptr;
  // Only live maps are looked at, so an unknown address is never read.
  for (const core::Object* object :
       core::TheWorld().Objects(sim::ObjectKind::PixMap).LiveAfter(0)) {
    const auto* record = static_cast<const PixMapRecord*>(object);
    // The match is by the address of the map inside its record, so a copy of a PixMap does not
    // find the port.
    if (&record->map == bitMap && record->port != nullptr) return VerifyPort(record->port, api);
  }
  core::Report({api, core::kUnknownReference, {}, 0, "not a port's pixel map"});
  return nullptr;
}

std::string DescribePort(const OpaqueGrafPtr& port) {
  return std::string(sim::KindName(port.header.kind)) + " " + std::to_string(port.header.serial);
}

}  // namespace qd

void GetPort(GrafPtr* port) {
  if (core::Given(port, "GetPort")) *port = qd::State().currentPort;
}

void SetPort(GrafPtr port) {
  qd::MakeCurrent(port, "SetPort");
}

Boolean IsValidPort(CGrafPtr port) {
  // Find is asked instead of VerifyPort, so a bad reference is answered with false and not treated
  // as misuse.
  const core::Object* found = core::TheWorld().Find(port);
  return found != nullptr && qd::IsPortKind(found->header.kind) &&
         found->header.state == core::State::kLive;
}

Rect* GetPortBounds(CGrafPtr port, Rect* rect) {
  const OpaqueGrafPtr* record = qd::VerifyPort(port, "GetPortBounds");
  // On a bad port *rect stays untouched, yet the pointer is still returned, so the result does not
  // tell success from failure.
  if (record != nullptr && core::Given(rect, "GetPortBounds")) *rect = record->state->bounds;
  return rect;
}

PixMapHandle GetPortPixMap(CGrafPtr port) {
  OpaqueGrafPtr* record = qd::VerifyPort(port, "GetPortPixMap");
  return record == nullptr ? nullptr : record->pixMap->AsHandle();
}

const BitMap* GetPortBitMapForCopyBits(CGrafPtr port) {
  const OpaqueGrafPtr* record = qd::VerifyPort(port, "GetPortBitMapForCopyBits");
  return record == nullptr ? nullptr : &record->pixMap->map;
}

short GetPixDepth(PixMapHandle pixMap) {
  const qd::PixMapRecord* record = qd::VerifyRecord<qd::PixMapRecord>(pixMap, "GetPixDepth");
  return record == nullptr ? 0 : record->map.pixelSize;
}

Rect* GetPixBounds(PixMapHandle pixMap, Rect* bounds) {
  const qd::PixMapRecord* record = qd::VerifyRecord<qd::PixMapRecord>(pixMap, "GetPixBounds");
  if (record != nullptr && core::Given(bounds, "GetPixBounds")) *bounds = record->map.bounds;
  return bounds;
}

namespace {

// The pixels behind a port's map; null for a device's map or a port without a store.
qd::PixelStore* PixelsOfMap(PixMapHandle pm, const char* api, OpaqueGrafPtr** port) {
  // port is set on each path, and a null port goes with a null result, so callers need to test
  // just the store.
  qd::PixMapRecord* record = qd::VerifyRecord<qd::PixMapRecord>(pm, api);
  *port =
      record == nullptr || record->port == nullptr ? nullptr : qd::VerifyPort(record->port, api);
  return *port == nullptr ? nullptr : qd::PixelsOf(**port);
}

constexpr long kPixMapFlag = 0x8000;

}  // namespace

long GetPixRowBytes(PixMapHandle pm) {
  OpaqueGrafPtr* port = nullptr;
  const qd::PixelStore* store = PixelsOfMap(pm, "GetPixRowBytes", &port);
  // The flag is or-ed into the count, so a caller has to mask it off before stepping from row to
  // row: 400 bytes come back as 0x8190.
  return store == nullptr ? 0 : store->RowBytes() | kPixMapFlag;
}

// The address of the pixel at the map's top left.
Ptr GetPixBaseAddr(PixMapHandle pm) {
  OpaqueGrafPtr* port = nullptr;
  qd::PixelStore* store = PixelsOfMap(pm, "GetPixBaseAddr", &port);
  if (store == nullptr || store->Bytes() == nullptr) return nullptr;
  // Multiplying by the depth before dividing by 8 keeps depths below 8 right: at depth 1, column
  // 10 is in byte 1. At depth 32 with 400-byte rows, an offset of h 4, v 2 gives 2 * 400 + 16 =
  // 816.
  const long offset =
      port->storeOffset.v * store->RowBytes() + long{port->storeOffset.h} * store->Depth() / 8;
  // The address points into the store's block, so it holds until the store is resized.
  return reinterpret_cast<Ptr>(store->Bytes() + offset);
}
