/*
 * Reads and writes Boolean event parameters, with an absent one reading as false.
 */
#include "toolkit/core/ryx_EventParameter.h"

namespace RYX::EventParameter {

bool GetFlag(EventRef event, EventParamName name) {
  Boolean value = false;
  const OSStatus status =
      GetEventParameter(event, name, typeBoolean, nullptr, sizeof value, nullptr, &value);
  // Tested before CheckMacError, which would throw for this status.
  if (status == eventParameterNotFoundErr) return false;
  CheckMacError(status);
  return value != 0;
}

void SetFlag(EventRef event, EventParamName name, bool value) {
  Set(event, name, typeBoolean, Boolean{value});
}

}  // namespace RYX::EventParameter
