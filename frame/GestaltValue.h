#pragma once

#include <cstdint>

// The Gestalt answer for the selector, 0 when Gestalt fails.
int32_t GetGestaltValue(uint32_t selector);
