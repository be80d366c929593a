#pragma once

#include <cstdint>

// A push button that the dialog's keys can press: Return and Enter the default button, Escape
// the cancel button, and letters the button whose title starts with them.
class ButtonPress {
 public:
  // The click a key stands for; virtualKey is the key that pressed the button.
  virtual void SimulateClick(uint16_t virtualKey) = 0;

 protected:
  ~ButtonPress() = default;
};
