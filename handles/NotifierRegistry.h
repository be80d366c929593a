#pragma once

#include "handles/AdapterRegistry.h"
#include "handles/RefTargets.h"

class ZEKNotifier;

namespace ZEKSpace {

// Notifiers to their handles. A notifier op never destroys its own notifier, so each removal may
// delete the previous retired handle even inside a call; that bounds memory in long modal runs.
using NotifierRegistry =
    AdapterRegistry<ZEKNotifier, NotifierRefTarget, FlushRank::Child, RetirePolicy::OneDeep>;

}  // namespace ZEKSpace
