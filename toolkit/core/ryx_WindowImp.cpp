/*
 * Hands platform events to the owner window's dispatcher; without an owner, nothing is consumed.
 */
#include "toolkit/core/ryx_WindowImp.h"

#include "toolkit/core/ryx_Window.h"

namespace RYX {

bool WindowImp::DispatchEvent(Event& event) {
  return owner_ != nullptr && owner_->Dispatch(event);
}

}  // namespace RYX
