/*
 * Carries a toolkit event to a plug-in's procedure: the refcon goes into the event, which then
 * stays a live handle until the procedure returns or throws.
 */
#include "toolkit/suites/kxryx_ItemCallback.h"

#include <stdexcept>

#include "toolkit/core/ryx_Event.h"
#include "toolkit/suites/kxryx_SuiteHandles.h"

namespace KXRYX {

std::unique_ptr<RYX::EventHandler> ItemCallback::Clone() const {
  return std::make_unique<ItemCallback>(*this);
}

void ItemCallback::Execute(RYX::Event& event) {
  const RYXEventProc proc = proc_;
  const uintptr_t refcon = refcon_;
  event.SetUserData(refcon);
  ScopedSuiteHandle handle(&event, SuiteHandle::Event);
  try {
    proc(reinterpret_cast<RYXEventRef>(&event), refcon);
  } catch (...) {
    throw std::runtime_error("callback threw some kind of exception");
  }
}

}  // namespace KXRYX
