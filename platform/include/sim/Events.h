// Test controls and observers of events and input state.
#pragma once

#include <cstddef>

#include "mac/CarbonEvents.h"

namespace sim {

// Handlers installed on the target now.
std::size_t InstalledEventHandlers(EventTargetRef target);
// Holds a virtual key (0 to 127) down until the input runs out, which releases every key.
void PressKey(UInt16 virtualKey);
// The modifiers GetCurrentKeyModifiers answers from now on.
void SetModifiers(UInt32 modifiers);

}  // namespace sim
