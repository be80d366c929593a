#include "toolkit/core/ryx_PortSaver.h"

namespace RYX {

PortSaver::PortSaver(GrafPtr port) {
  GetPort(&saved_);
  SetPort(port);
}

PortSaver::PortSaver(WindowRef window) {
  GetPort(&saved_);
  SetPortWindowPort(window);
}

PortSaver::~PortSaver() {
  // The saved port may have been disposed while the block ran.
  if (saved_ != nullptr && IsValidPort(saved_)) SetPort(saved_);
}

}  // namespace RYX
