// Typed event parameters: the conversions GetEventParameter makes, and the nested events that
// parameters hold.
#pragma once

#include <string>

#include "events/CarbonEvent.h"

namespace events {

// "'wind'", for reports.
std::string CodeText(UInt32 code);

// Releases the events that parameters of typeEventRef retained.
void ReleaseNestedEvents(OpaqueEventRef& event);

}  // namespace events
