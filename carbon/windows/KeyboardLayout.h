#pragma once

#include <cstdint>

#include <mac/MacTypes.h>

#include "frame/NoCopy.h"

// The current keyboard layout for the length of a block: the Script Manager's cached layout, else
// the 'KCHR' resource of the keyboard script, which is released at the end. There may be none.
class KeyboardLayout : public Tessel::NoCopy {
 public:
  KeyboardLayout();
  ~KeyboardLayout();

  bool IsPresent() const { return data_ != nullptr; }
  // The character the key types without modifiers, 0 when it types none or there is no layout.
  // Each key is translated from a fresh state, so a dead key never changes the next key's answer.
  uint8_t CharacterOf(uint16_t virtualKey) const;

  static constexpr uint16_t kKeyCount = 128;

 private:
  const void* data_ = nullptr;
  Handle resource_ = nullptr;
};
