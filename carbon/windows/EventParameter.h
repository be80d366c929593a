#pragma once

#include <mac/CarbonEvents.h>

#include "carbon/windows/OSStatusException.h"

// A parameter of a Carbon event by value; a missing or unreadable one throws its status.
template <typename Value>
Value GetCheckedEventParameter(EventRef event, EventParamName name, EventParamType type) {
  Value value{};
  ThrowIfOSStatus(GetEventParameter(event, name, type, nullptr, sizeof value, nullptr, &value));
  return value;
}
