#pragma once

#include <cstdint>

// Ticks of 1/60 s in milliseconds, the exact quotient modulo 2^32, the clock's unit everywhere.
constexpr uint32_t TicksToMilliseconds(uint32_t ticks) {
  return static_cast<uint32_t>(uint64_t{ticks} * 50 / 3);
}

// Milliseconds of the platform's tick clock (ticks of 1/60 s), wrapping at 2^32 like the ticks'
// own count converted: every time the object model compares is on this clock.
uint32_t GetTickMilliseconds();
