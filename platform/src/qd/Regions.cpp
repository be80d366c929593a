// Regions: rectangles or empty, counted live. NewRgn can be made to fail.
#include <memory>

#include "core/Arguments.h"
#include "core/FaultList.h"
#include "core/Records.h"
#include "qd/QDState.h"
#include "qd/Region.h"

namespace {

qd::RegionRecord* VerifyRegion(RgnHandle rgn, const char* api,
                               const char* disposedWhat = core::kUseAfterDispose) {
  return qd::VerifyRecord<qd::RegionRecord>(rgn, api, disposedWhat);
}

// Stores a shape into a region that is live.
void SetShape(RgnHandle rgn, const MacRegion& shape, const char* api) {
  if (qd::RegionRecord* region = VerifyRegion(rgn, api)) region->shape = shape;
}

}  // namespace

RgnHandle NewRgn() {
  if (core::InjectedFailure(sim::Api::NewRgn)) return nullptr;
  return core::AddRecord(std::make_unique<qd::RegionRecord>())->AsHandle();
}

void DisposeRgn(RgnHandle rgn) {
  if (qd::RegionRecord* region = VerifyRegion(rgn, "DisposeRgn", core::kDoubleDispose)) {
    core::DisposeRecord(*region);
  }
}

void SetEmptyRgn(RgnHandle rgn) {
  SetShape(rgn, MacRegion{}, "SetEmptyRgn");
}

void RectRgn(RgnHandle rgn, const Rect* r) {
  if (core::Given(r, "RectRgn")) SetShape(rgn, qd::RegionOfRect(*r), "RectRgn");
}

void SetRectRgn(RgnHandle rgn, short left, short top, short right, short bottom) {
  SetShape(rgn, qd::RegionOfRect({top, left, bottom, right}), "SetRectRgn");
}

void CopyRgn(RgnHandle srcRgn, RgnHandle dstRgn) {
  const qd::RegionRecord* source = VerifyRegion(srcRgn, "CopyRgn");
  if (source != nullptr) SetShape(dstRgn, source->shape, "CopyRgn");
}

Boolean EmptyRgn(RgnHandle rgn) {
  const qd::RegionRecord* region = VerifyRegion(rgn, "EmptyRgn");
  return region == nullptr || qd::IsEmptyRegion(region->shape);
}

Boolean EqualRgn(RgnHandle rgnA, RgnHandle rgnB) {
  const qd::RegionRecord* a = VerifyRegion(rgnA, "EqualRgn");
  const qd::RegionRecord* b = VerifyRegion(rgnB, "EqualRgn");
  return a != nullptr && b != nullptr && qd::SameRegion(a->shape, b->shape);
}

Rect* GetRegionBounds(RgnHandle region, Rect* bounds) {
  const qd::RegionRecord* record = VerifyRegion(region, "GetRegionBounds");
  if (record != nullptr && core::Given(bounds, "GetRegionBounds")) *bounds = record->shape.bounds;
  return bounds;
}
