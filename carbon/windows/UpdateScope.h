#pragma once

#include <mac/MacWindows.h>

#include "frame/NoCopy.h"
#include "handles/CallbackTarget.h"
#include "handles/LiveHandles.h"

// Begins a window's update for a block and ends it when the block ends, unless the window's owner
// (whose handle is given) was destroyed meanwhile, and its window with it.
class UpdateScope : public Tessel::NoCopy {
 public:
  UpdateScope(WindowRef window, const ZEKSpace::CallbackTarget* owner)
      : window_(window), owner_(owner) {
    BeginUpdate(window_);
  }
  ~UpdateScope() {
    if (ZEKSpace::LiveHandles::Contains(owner_)) EndUpdate(window_);
  }

 private:
  WindowRef window_;
  const ZEKSpace::CallbackTarget* owner_;
};
