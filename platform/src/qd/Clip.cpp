// The clip of the current port. GetClip and SetClip copy, so the caller keeps its region.
#include "core/Arguments.h"
#include "qd/Ports.h"
#include "qd/QDState.h"
#include "qd/Region.h"

void GetClip(RgnHandle rgn) {
  if (qd::RegionRecord* region = qd::VerifyRegion(rgn, "GetClip"))
    region->shape = qd::Current().clip;
}

void SetClip(RgnHandle rgn) {
  if (const qd::RegionRecord* region = qd::VerifyRegion(rgn, "SetClip"))
    qd::Current().clip = region->shape;
}

void ClipRect(const Rect* r) {
  if (core::Given(r, "ClipRect")) qd::Current().clip = qd::RegionOfRect(*r);
}
