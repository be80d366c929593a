#pragma once

#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

#include "frame/NoCopy.h"

namespace RYX {

// Switches the current QuickDraw port for the length of a block and switches back after, unless
// the port it saved is null or no longer valid.
class PortSaver : public Tessel::NoCopy {
 public:
  explicit PortSaver(GrafPtr port);
  explicit PortSaver(WindowRef window);
  ~PortSaver();

 private:
  GrafPtr saved_ = nullptr;
};

}  // namespace RYX
