#pragma once

#include <mac/CarbonEvents.h>
#include <mac/MacErrors.h>

#include "toolkit/core/ryx_MacError.h"

// Typed access to Carbon event parameters for the toolkit's handlers.
namespace RYX::EventParameter {

// The parameter's value; MacError when it is missing, of another type or of another size.
template <typename T>
T Get(EventRef event, EventParamName name, EventParamType type) {
  T value{};
  UInt32 size = 0;
  CheckMacError(GetEventParameter(event, name, type, nullptr, sizeof value, &size, &value));
  if (size != sizeof value) throw MacError(paramErr);
  return value;
}

template <typename T>
void Set(EventRef event, EventParamName name, EventParamType type, const T& value) {
  CheckMacError(SetEventParameter(event, name, type, sizeof value, &value));
}

// A typeBoolean flag; false when it is absent.
bool GetFlag(EventRef event, EventParamName name);
void SetFlag(EventRef event, EventParamName name, bool value);

// Whether a status is one CheckMacError lets through: noErr or eventNotHandledErr.
constexpr bool Succeeded(OSStatus status) {
  return status == noErr || status == eventNotHandledErr;
}

}  // namespace RYX::EventParameter
