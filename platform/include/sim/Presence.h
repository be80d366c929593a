// Calls that system code tests for presence before calling them.
#pragma once

#include "world/Api.h"

namespace sim {

// With false the call's pointer becomes null, as on a platform without it; Reset restores every
// call. Naming a call that is not a presence switch is misuse.
void SetAvailable(Api api, bool available);

}  // namespace sim
