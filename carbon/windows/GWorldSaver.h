#pragma once

#include <mac/QDOffscreen.h>

#include "frame/NoCopy.h"

// Makes a graphics world and device current for a block, then puts back the pair that was.
class GWorldSaver : public Tessel::NoCopy {
 public:
  GWorldSaver(CGrafPtr world, GDHandle device) {
    GetGWorld(&savedWorld_, &savedDevice_);
    SetGWorld(world, device);
  }
  ~GWorldSaver() { SetGWorld(savedWorld_, savedDevice_); }

 private:
  CGrafPtr savedWorld_ = nullptr;
  GDHandle savedDevice_ = nullptr;
};
