// The stand-in's own 'KCHR' layout data: a big-endian u16 key count n (at most 128), then n plain
// characters, then n shifted characters, one byte each, indexed by virtual key.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "world/KeyboardKeys.h"

namespace keyboard {

// The US ANSI layout.
sim::KeyboardKeys USKeys();

std::vector<uint8_t> Write(const sim::KeyboardKeys& keys);

// The character the key types in the layout data; 0 when the key is unmapped, beyond the key
// count, or the data ends before it.
uint8_t Translate(std::span<const uint8_t> layout, uint8_t virtualKey, bool shift);

}  // namespace keyboard
