#pragma once

#include <cstdint>

// Whether the key (virtual key code 0 to 127) is held now.
bool IsKeyDown(uint16_t virtualKey);
// Polls the event queue while the key is held; ends when it is released or a key-up arrives.
// Answers whether the key was held when the wait began.
bool WaitForKeyUp(uint16_t virtualKey);
