/*
 * Delivers an Apple event straight to an installed handler, with null descriptors for event and
 * reply, and counts the installed handlers.
 */
#include "sim/AppleEvents.h"

#include "core/World.h"

namespace sim {

OSErr SendAppleEvent(AEEventClass eventClass, AEEventID eventID) {
  const auto& handlers = core::TheWorld().appleEvents.handlers;
  // The table with the false key is searched first, so its handler hides one in the system table
  // for the same class and ID.
  for (const bool systemTable : {false, true}) {
    const auto found = handlers.find(std::make_tuple(systemTable, eventClass, eventID));
    if (found == handlers.end()) continue;
    const AppleEvent event{typeNull, nullptr};
    AppleEvent reply{typeNull, nullptr};
    const appleevents::InstalledHandler handler = found->second;  // the handler may remove itself
    return InvokeAEEventHandlerUPP(&event, &reply, handler.refcon, handler.handler);
  }
  return errAEEventNotHandled;
}

std::size_t InstalledAppleEventHandlers() {
  return core::TheWorld().appleEvents.handlers.size();
}

}  // namespace sim
