// Region handles: counted live records holding exact shapes. NewRgn can be made to fail. The
// destination of an operation may be one of its sources.
#include <memory>
#include <optional>
#include <utility>

#include "core/Arguments.h"
#include "core/FaultList.h"
#include "core/Records.h"
#include "qd/Device.h"
#include "qd/QDState.h"
#include "qd/Region.h"

namespace qd {

// Other calls name themselves through api, so a report about a bad handle points at the call the
// application made.
RegionRecord* VerifyRegion(RgnHandle rgn, const char* api) {
  return VerifyRecord<RegionRecord>(rgn, api);
}

}  // namespace qd

namespace {

using Operation = MacRegion (*)(const MacRegion&, const MacRegion&);

// Stores a shape into a region that is live.
void SetShape(RgnHandle rgn, const MacRegion& shape, const char* api) {
  // The shape may be the region's own, as when CopyRgn is given one handle twice; the assignment
  // then copies it onto itself.
  if (qd::RegionRecord* region = qd::VerifyRegion(rgn, api)) region->shape = shape;
}

// The records behind the handles of a two-source operation. Verified hands them out only when none
// is null, so users dereference them without a check; dst may be the same record as a or b.
struct Operands {
  const qd::RegionRecord* a;
  const qd::RegionRecord* b;
  qd::RegionRecord* dst;
};

// Every handle is checked, so each bad one is reported; the destination is left alone then.
std::optional<Operands> Verified(RgnHandle srcRgnA, RgnHandle srcRgnB, RgnHandle dstRgn,
                                 const char* api) {
  // The lookups all run before a result is tested. Joining them with && would stop at the first
  // null and leave the later handles unreported.
  const Operands operands{qd::VerifyRegion(srcRgnA, api), qd::VerifyRegion(srcRgnB, api),
                          qd::VerifyRegion(dstRgn, api)};
  if (operands.a == nullptr || operands.b == nullptr || operands.dst == nullptr) return {};
  return operands;
}

// The operation returns a new region, and only then is it assigned, so the sources are read in
// full before a destination that is also a source changes.
void Apply(Operation operation, RgnHandle srcRgnA, RgnHandle srcRgnB, RgnHandle dstRgn,
           const char* api) {
  if (const auto regions = Verified(srcRgnA, srcRgnB, dstRgn, api))
    regions->dst->shape = operation(regions->a->shape, regions->b->shape);
}

}  // namespace

RgnHandle NewRgn() {
  // Asked before a record exists, so a failed call leaves nothing behind to dispose of.
  if (core::InjectedFailure(sim::Api::NewRgn)) return nullptr;
  // The record list takes ownership; the caller holds only the handle and gives it back through
  // DisposeRgn.
  return core::AddRecord(std::make_unique<qd::RegionRecord>())->AsHandle();
}

void DisposeRgn(RgnHandle rgn) {
  qd::RegionRecord* region =
      qd::VerifyRecord<qd::RegionRecord>(rgn, "DisposeRgn", core::kDoubleDispose);
  if (region == nullptr) return;
  // GetGrayRgn's record stays referenced from the drawing state. Disposing of it here would leave
  // that pointer on a disposed record.
  if (region->standIn) {
    core::ReportAbout("DisposeRgn", core::kBadArgument, *region, "the stand-in's own region");
    return;
  }
  core::DisposeRecord(*region);
}

void SetEmptyRgn(RgnHandle rgn) {
  SetShape(rgn, MacRegion{}, "SetEmptyRgn");
}

void RectRgn(RgnHandle rgn, const Rect* r) {
  if (core::Given(r, "RectRgn")) SetShape(rgn, qd::RegionOfRect(*r), "RectRgn");
}

void SetRectRgn(RgnHandle rgn, short left, short top, short right, short bottom) {
  // Rect runs top, left, bottom, right, unlike the parameters: a call with (10, 20, 30, 40) makes
  // top 20, left 10, bottom 40, right 30.
  SetShape(rgn, qd::RegionOfRect({top, left, bottom, right}), "SetRectRgn");
}

void CopyRgn(RgnHandle srcRgn, RgnHandle dstRgn) {
  // A bad source ends the call before the destination is looked at, so only the source is
  // reported.
  const qd::RegionRecord* source = qd::VerifyRegion(srcRgn, "CopyRgn");
  if (source != nullptr) SetShape(dstRgn, source->shape, "CopyRgn");
}

Boolean EmptyRgn(RgnHandle rgn) {
  const qd::RegionRecord* region = qd::VerifyRegion(rgn, "EmptyRgn");
  // A bad handle counts as empty, while the other yes-or-no calls here answer false for one.
  return region == nullptr || qd::IsEmptyRegion(region->shape);
}

Boolean EqualRgn(RgnHandle rgnA, RgnHandle rgnB) {
  const qd::RegionRecord* a = qd::VerifyRegion(rgnA, "EqualRgn");
  const qd::RegionRecord* b = qd::VerifyRegion(rgnB, "EqualRgn");
  return a != nullptr && b != nullptr && qd::SameRegion(a->shape, b->shape);
}

Rect* GetRegionBounds(RgnHandle region, Rect* bounds) {
  const qd::RegionRecord* record = qd::VerifyRegion(region, "GetRegionBounds");
  // On a bad handle the caller's rectangle keeps its old contents; the pointer is returned either
  // way.
  if (record != nullptr && core::Given(bounds, "GetRegionBounds")) *bounds = record->shape.bounds;
  return bounds;
}

void OffsetRgn(RgnHandle rgn, short dh, short dv) {
  if (qd::RegionRecord* region = qd::VerifyRegion(rgn, "OffsetRgn"))
    qd::OffsetRegion(region->shape, dh, dv);
}

void InsetRgn(RgnHandle rgn, short dh, short dv) {
  // Positive amounts shrink the region and negative ones grow it.
  if (qd::RegionRecord* region = qd::VerifyRegion(rgn, "InsetRgn"))
    region->shape = qd::InsetRegion(region->shape, dh, dv);
}

void SectRgn(RgnHandle srcRgnA, RgnHandle srcRgnB, RgnHandle dstRgn) {
  Apply(qd::Intersect, srcRgnA, srcRgnB, dstRgn, "SectRgn");
}

void UnionRgn(RgnHandle srcRgnA, RgnHandle srcRgnB, RgnHandle dstRgn) {
  const auto regions = Verified(srcRgnA, srcRgnB, dstRgn, "UnionRgn");
  if (!regions) return;
  // Invalidation's path: a rectangle added to the destination itself reworks only its bands.
  if (regions->dst == regions->a && qd::IsRectangular(regions->b->shape)) {
    // A rectangular region equals its bounds, so the bounds can stand for the whole source. Only
    // the first source is compared with the destination; a call with the destination as second
    // source takes the general path.
    qd::UniteRect(regions->dst->shape, regions->b->shape.bounds);
  } else {
    regions->dst->shape = qd::Union(regions->a->shape, regions->b->shape);
  }
}

void DiffRgn(RgnHandle srcRgnA, RgnHandle srcRgnB, RgnHandle dstRgn) {
  Apply(qd::Difference, srcRgnA, srcRgnB, dstRgn, "DiffRgn");
}

void XorRgn(RgnHandle srcRgnA, RgnHandle srcRgnB, RgnHandle dstRgn) {
  Apply(qd::SymmetricDifference, srcRgnA, srcRgnB, dstRgn, "XorRgn");
}

Boolean PtInRgn(Point pt, RgnHandle rgn) {
  const qd::RegionRecord* region = qd::VerifyRegion(rgn, "PtInRgn");
  return region != nullptr && qd::ContainsPoint(region->shape, pt);
}

Boolean RectInRgn(const Rect* r, RgnHandle rgn) {
  const qd::RegionRecord* region = qd::VerifyRegion(rgn, "RectInRgn");
  return region != nullptr && core::Given(r, "RectInRgn") && qd::IntersectsRect(region->shape, *r);
}

Boolean IsRegionRectangular(RgnHandle region) {
  const qd::RegionRecord* record = qd::VerifyRegion(region, "IsRegionRectangular");
  return record != nullptr && qd::IsRectangular(record->shape);
}

RgnHandle GetGrayRgn() {
  qd::QDState& qd = qd::State();
  // The record is made on the first call and kept, so later calls return the same handle with a
  // fresh shape.
  if (qd.grayRegion == nullptr) {
    qd.grayRegion = core::AddRecord(std::make_unique<qd::RegionRecord>());
    qd.grayRegion->standIn = true;
  }
  // Made again each time, so a caller that changed it cannot change the desktop.
  MacRegion desktop;
  // United as shapes, not as a bounding box: beside a taller screen, the gap next to a shorter one
  // stays outside the region.
  for (const qd::DeviceRecord* device : qd.devices)
    qd::UniteRect(desktop, device->device.gdRect);
  qd.grayRegion->shape = std::move(desktop);
  return qd.grayRegion->AsHandle();
}
