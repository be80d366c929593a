// The Apple Event Manager's part of the world: the installed handlers.
#pragma once

#include <map>
#include <tuple>

#include "mac/AppleEvents.h"

namespace appleevents {

struct InstalledHandler {
  AEEventHandlerUPP handler;
  SRefCon refcon;
};

struct AppleEventState {
  // By (system table, class, ID).
  std::map<std::tuple<bool, AEEventClass, AEEventID>, InstalledHandler> handlers;
};

}  // namespace appleevents
