#pragma once

#include <cstdint>

namespace RYX {

// An 8-bit colour component as 16 bits: 0 -> 0, 255 -> 65535.
constexpr uint16_t ColorComponent8To16(uint8_t value) {
  return static_cast<uint16_t>(value * 257u);
}

// A 16-bit colour component as 8 bits: value / 257 + 0.5, truncated.
constexpr uint8_t ColorComponent16To8(uint16_t value) {
  return static_cast<uint8_t>(value / 257.0 + 0.5);
}

}  // namespace RYX
