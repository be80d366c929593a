// The characters of each virtual key in a keyboard layout, shared by the Script Manager and the
// test fixtures that write layouts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace sim {

inline constexpr std::size_t kVirtualKeyCount = 128;

// The character a key types, without and with Shift; 0 where the key types nothing.
struct KeyChars {
  uint8_t plain = 0;
  uint8_t shifted = 0;
};

using KeyboardKeys = std::array<KeyChars, kVirtualKeyCount>;

}  // namespace sim
