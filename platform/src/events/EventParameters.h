// Typed event parameters: the conversions GetEventParameter makes, and the nested events and CF
// objects that parameters hold.
#pragma once

#include <string>

#include "events/CarbonEvent.h"
#include "mac/CarbonEvents.h"
#include "mac/MacErrors.h"

namespace events {

// "'wind'", for reports.
std::string CodeText(UInt32 code);

// Releases the events and CF objects that parameters of typeEventRef and the CF types retained.
void ReleaseHeldReferences(OpaqueEventRef& event);

// A parameter of the event, or the fallback when it cannot be read as that type.
template <class T>
T ParameterOr(EventRef event, EventParamName name, EventParamType type, T fallback) {
  T value{};
  return GetEventParameter(event, name, type, nullptr, sizeof(T), nullptr, &value) == noErr
             ? value
             : fallback;
}

}  // namespace events
