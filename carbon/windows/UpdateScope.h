#pragma once

#include <mac/MacWindows.h>

#include "frame/NoCopy.h"

// Begins a window's update for a block and ends it when the block ends.
class UpdateScope : public Tessel::NoCopy {
 public:
  explicit UpdateScope(WindowRef window) : window_(window) { BeginUpdate(window_); }
  ~UpdateScope() { EndUpdate(window_); }

 private:
  WindowRef window_;
};
