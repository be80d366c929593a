// A port's dirty region and its flushing, logged so tests can see what the system marks and
// flushes.
#include "mac/MacErrors.h"
#include "qd/DrawLog.h"
#include "qd/Ports.h"
#include "qd/Region.h"

namespace {

// Only the bounding rectangle is logged, so a region of several pieces appears as one.
void LogRegion(const char* api, const OpaqueGrafPtr& port, const MacRegion& region) {
  qd::LogDrawing(api, port, [&] { return qd::DescribeRect(region.bounds); });
}

}  // namespace

OSStatus QDGetDirtyRegion(CGrafPtr port, RgnHandle rgn) {
  constexpr const char* kApi = "QDGetDirtyRegion";
  const OpaqueGrafPtr* record = qd::VerifyPort(port, kApi);
  qd::RegionRecord* region = qd::VerifyRegion(rgn, kApi);
  if (record == nullptr || region == nullptr) return paramErr;
  region->shape = record->state->dirty;
  return noErr;
}

OSStatus QDSetDirtyRegion(CGrafPtr port, RgnHandle rgn) {
  constexpr const char* kApi = "QDSetDirtyRegion";
  OpaqueGrafPtr* record = qd::VerifyPort(port, kApi);
  const qd::RegionRecord* region = qd::VerifyRegion(rgn, kApi);
  if (record == nullptr || region == nullptr) return paramErr;
  // Replaces the dirty region instead of adding to it; a caller who wants to extend it must fetch
  // it and form the union first.
  record->state->dirty = region->shape;
  LogRegion(kApi, *record, region->shape);
  return noErr;
}

void QDFlushPortBuffer(CGrafPtr port, RgnHandle region) {
  constexpr const char* kApi = "QDFlushPortBuffer";
  OpaqueGrafPtr* record = qd::VerifyPort(port, kApi);
  if (record == nullptr) return;
  const qd::RegionRecord* given = region != nullptr ? qd::VerifyRegion(region, kApi) : nullptr;
  // A null region asks for the whole dirty region, but a non-null one that fails to verify ends
  // the call with nothing flushed or counted.
  if (region != nullptr && given == nullptr) return;
  qd::PortState& state = *record->state;
  // Held by value because state.dirty changes on the next line. A reference to it would leave the
  // log describing what remains, not what was flushed.
  const MacRegion flushed = given != nullptr ? given->shape : state.dirty;
  state.dirty = qd::Difference(state.dirty, flushed);
  // Counts calls, even those that find nothing dirty.
  ++state.flushes;
  LogRegion(kApi, *record, flushed);
}
