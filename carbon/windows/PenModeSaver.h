#pragma once

#include <cstdint>

#include <mac/QuickDraw.h>

#include "carbon/windows/PortSaver.h"
#include "frame/NoCopy.h"

// Sets the current port's pen mode for a block; the saved mode goes back into that port.
class PenModeSaver : public Tessel::NoCopy {
 public:
  explicit PenModeSaver(int16_t mode) {
    GetPort(&port_);
    saved_ = static_cast<int16_t>(GetPortPenMode(port_));
    PenMode(mode);
  }
  ~PenModeSaver() {
    RestoreInPort(port_, [this] { PenMode(saved_); });
  }

 private:
  GrafPtr port_ = nullptr;
  int16_t saved_ = 0;
};
