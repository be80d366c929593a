// The record behind an AEEventHandlerUPP.
#pragma once

#include "core/Upp.h"
#include "mac/AppleEvents.h"

namespace appleevents {

using HandlerUpp = core::Upp<sim::ObjectKind::AEEventHandlerUPP, AEEventHandlerProcPtr>;

}  // namespace appleevents
