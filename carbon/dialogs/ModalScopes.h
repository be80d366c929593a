#pragma once

#include <mac/QuickDraw.h>

#include "carbon/windows/GDeviceSaver.h"
#include "carbon/windows/PortSaver.h"
#include "frame/NoCopy.h"
#include "frame/ZEKContext.h"

// The drawing port and graphics device as a modal run found them, with the main device current
// meanwhile.
class MainDeviceScope : public Tessel::NoCopy {
 public:
  MainDeviceScope() : device_(GetMainDevice()) {}

 private:
  PortSaver port_;
  GDeviceSaver device_;
};

// The context's modal-loop flag, which the host reads, set while a loop runs and put back to what
// it was; without a context nothing is set.
class ModalLoopFlagScope : public Tessel::NoCopy {
 public:
  ModalLoopFlagScope() : context_(ZEKContext::Get()) {
    if (context_ == nullptr) return;
    saved_ = context_->IsModalLoopRunning();
    context_->SetModalLoopRunning(true);
  }
  ~ModalLoopFlagScope() {
    if (context_ != nullptr && context_ == ZEKContext::Get()) context_->SetModalLoopRunning(saved_);
  }

 private:
  ZEKContext* context_;
  bool saved_ = false;
};

// Runs body, then ending, also when body throws: then a failure of the ending is dropped and the
// body's goes on.
template <typename Body, typename Ending>
void WithEnding(Body&& body, Ending&& ending) {
  try {
    body();
  } catch (...) {
    try {
      ending();
    } catch (...) {
    }
    throw;
  }
  ending();
}
