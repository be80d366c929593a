/*
 * Builds a port that either owns its pixel store or draws into one owned elsewhere, at a given
 * offset. Both ways start with the whole bounds visible and link the map back to the port.
 */
#include "qd/Port.h"

namespace {

qd::PortState StateOf(const Rect& bounds) {
  qd::PortState state;
  state.bounds = bounds;
  state.visible = qd::RegionOfRect(bounds);
  return state;
}

}  // namespace

// owned is declared before store, so owned.get() reads the pointer after it has moved in.
OpaqueGrafPtr::OpaqueGrafPtr(sim::ObjectKind kind, const Rect& bounds, qd::PixMapRecord& pixMap,
                             GDHandle device, std::unique_ptr<qd::PixelStore> ownedStore)
    : Object(kind),
      state(StateOf(bounds)),
      pixMap(&pixMap),
      device(device),
      owned(std::move(ownedStore)),
      store(owned.get()),
      globalOrigin{bounds.top, bounds.left} {
  pixMap.port = this;
}

OpaqueGrafPtr::OpaqueGrafPtr(sim::ObjectKind kind, const Rect& bounds, qd::PixMapRecord& pixMap,
                             GDHandle device, qd::PixelStore& sharedStore, Point storeOffset,
                             Point globalOrigin)
    : Object(kind),
      state(StateOf(bounds)),
      pixMap(&pixMap),
      device(device),
      store(&sharedStore),
      storeOffset(storeOffset),
      globalOrigin(globalOrigin) {
  pixMap.port = this;
}
