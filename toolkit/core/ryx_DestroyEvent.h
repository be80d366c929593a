#pragma once

#include "toolkit/core/ryx_Event.h"
#include "toolkit/core/ryx_EventDispatcher.h"
#include "toolkit/core/ryx_EventKind.h"

namespace RYX {

class VisualObject;

// Raises kind 40 (the object is being destroyed) through a dispatcher. It runs in destructors, so
// what a handler throws goes no further.
inline void DispatchDestroyEvent(EventDispatcher& through, VisualObject* target) noexcept {
  try {
    Event destroy(Kind::Destroy, target);
    through.Dispatch(destroy);
  } catch (...) {
    // Destruction goes on.
  }
}

}  // namespace RYX
