// Coordinates of the current port: local point p is global p - bounds.topLeft + globalOrigin.
// SetOrigin moves the bounds and the visible region with the local coordinates; the clip stays.
#include "core/Arguments.h"
#include "qd/Ports.h"
#include "qd/RectMath.h"

namespace {

Point Shifted(Point pt, long dh, long dv) {
  return {qd::Saturate16(pt.v + dv), qd::Saturate16(pt.h + dh)};
}

void ToGlobal(Point* pt, int sign, const char* api) {
  if (!core::Given(pt, api)) return;
  const OpaqueGrafPtr& port = qd::CurrentPort();
  const Rect& bounds = port.state->bounds;
  *pt = Shifted(*pt, sign * (long{port.globalOrigin.h} - bounds.left),
                sign * (long{port.globalOrigin.v} - bounds.top));
}

}  // namespace

void LocalToGlobal(Point* pt) {
  ToGlobal(pt, 1, "LocalToGlobal");
}

void GlobalToLocal(Point* pt) {
  ToGlobal(pt, -1, "GlobalToLocal");
}

void SetOrigin(short h, short v) {
  OpaqueGrafPtr& port = qd::CurrentPort();
  qd::PortState& state = *port.state;
  const long dh = long{h} - state.bounds.left;
  const long dv = long{v} - state.bounds.top;
  state.bounds = qd::OffsetOf(state.bounds, dh, dv);
  qd::OffsetRegion(state.visible, static_cast<int>(dh), static_cast<int>(dv));
  port.pixMap->map.bounds = state.bounds;
}
