#pragma once

#include <mac/QuickDraw.h>

#include "frame/NoCopy.h"

// Makes a graphics device current for a block, then puts back the one that was.
class GDeviceSaver : public Tessel::NoCopy {
 public:
  explicit GDeviceSaver(GDHandle device) : saved_(GetGDevice()) { SetGDevice(device); }
  ~GDeviceSaver() { SetGDevice(saved_); }

 private:
  GDHandle saved_;
};
