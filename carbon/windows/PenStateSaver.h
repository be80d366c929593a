#pragma once

#include <mac/QuickDraw.h>

#include "carbon/windows/PortSaver.h"
#include "frame/NoCopy.h"

// Saves the current port's pen and sets the normal pen; the saved pen goes back into that port.
class PenStateSaver : public Tessel::NoCopy {
 public:
  PenStateSaver() {
    GetPort(&port_);
    GetPenState(&saved_);
    PenNormal();
  }
  ~PenStateSaver() {
    RestoreInPort(port_, [this] { SetPenState(&saved_); });
  }

 private:
  GrafPtr port_ = nullptr;
  PenState saved_{};
};
