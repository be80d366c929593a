/*
 * Swaps the current port on construction and back on destruction.
 */
#include "window/PortScope.h"

#include "core/World.h"
#include "qd/QDState.h"

namespace window {

PortScope::PortScope(OpaqueGrafPtr& port) : saved_(qd::State().currentPort) {
  qd::State().currentPort = &port;
}

PortScope::~PortScope() {
  qd::QDState& qd = qd::State();
  // The saved port may be gone by now; the world port then stands in.
  const core::Object* saved = core::TheWorld().Find(saved_);
  const bool live = saved != nullptr && saved->header.state != core::State::kDisposed;
  qd.currentPort = live ? saved_ : qd.worldPort;
}

}  // namespace window
