/*
 * Switches an API's presence on or off, and reports a bad-argument misuse when core refuses the
 * API as a switch.
 */
#include "sim/Presence.h"

#include <string>

#include "core/MisuseLog.h"
#include "core/Presence.h"

namespace sim {

void SetAvailable(Api api, bool available) {
  if (core::SetPresence(api, available)) return;
  core::Report({"sim::SetAvailable",
                core::kBadArgument,
                {},
                0,
                std::string(ApiName(api)) + " is not a presence switch"});
}

}  // namespace sim
