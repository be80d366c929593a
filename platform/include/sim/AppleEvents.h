// Delivering Apple events and counting installed handlers.
#pragma once

#include <cstddef>

#include "mac/AppleEvents.h"

namespace sim {

// Calls the handler installed for (class, ID), the application's before the system's, with an
// empty event and reply, and answers its result; errAEEventNotHandled when none is installed.
OSErr SendAppleEvent(AEEventClass eventClass, AEEventID eventID);

// Handlers installed now, in both tables.
std::size_t InstalledAppleEventHandlers();

}  // namespace sim
