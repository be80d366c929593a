#pragma once

#include "handles/AdapterRegistry.h"
#include "handles/RefTargets.h"

class ZEKDialog;

namespace ZEKSpace {

// Dialogs to their handles; flushed after the registries of what dialogs contain.
using DialogAdapterMap = AdapterRegistry<ZEKDialog, DialogRefTarget, FlushRank::Dialog>;

}  // namespace ZEKSpace
