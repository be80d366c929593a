#include "sim/Events.h"

#include <string>

#include "core/MisuseLog.h"
#include "core/Verify.h"
#include "events/EventRecords.h"
#include "events/EventState.h"

namespace sim {

std::size_t InstalledEventHandlers(EventTargetRef target) {
  const OpaqueEventTargetRef* record =
      core::VerifyAs<OpaqueEventTargetRef>(target, "sim::InstalledEventHandlers");
  return record == nullptr ? 0 : record->handlers.size();
}

void PressKey(UInt16 virtualKey) {
  if (virtualKey >= events::kVirtualKeys) {
    core::Report(
        {"sim::PressKey", core::kBadArgument, {}, 0, "virtual key " + std::to_string(virtualKey)});
    return;
  }
  events::State().keys.set(virtualKey);
}

void SetModifiers(UInt32 modifiers) {
  events::State().modifiers = modifiers;
}

}  // namespace sim
