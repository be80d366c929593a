/*
 * Tests one key's bit in the key map and builds a wait loop on that test.
 */
#include "carbon/windows/KeyState.h"

#include <mac/Events.h>

bool IsKeyDown(uint16_t virtualKey) {
  if (virtualKey >= 128) return false;
  KeyMap keys{};
  GetKeys(keys);
  const auto* bytes = reinterpret_cast<const uint8_t*>(keys);
  return (bytes[virtualKey >> 3] >> (virtualKey & 7) & 1) != 0;
}

bool WaitForKeyUp(uint16_t virtualKey) {
  constexpr EventMask kPolledEvents = 7;
  if (!IsKeyDown(virtualKey)) return false;
  EventRecord event{};
  while (IsKeyDown(virtualKey)) {
    // GetNextEvent takes the event it returns off the queue.
    if (GetNextEvent(kPolledEvents, &event) && event.what == keyUp) break;
  }
  return true;
}
