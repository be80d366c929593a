#pragma once

#include <cstdint>

// Milliseconds of the platform's tick clock (ticks of 1/60 s), wrapping at 2^32 like the ticks'
// own count converted: every time the object model compares is on this clock.
uint32_t GetTickMilliseconds();
