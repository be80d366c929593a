// Presence switches: calls that system code tests before calling, as with weak imports. Each is a
// global function pointer named after the call.
#pragma once

#include "world/Api.h"

namespace core {

// False when the api is not a presence switch.
bool SetPresence(sim::Api api, bool available);
// Every switch back to its call, as a new world finds them.
void RestorePresence();

}  // namespace core
