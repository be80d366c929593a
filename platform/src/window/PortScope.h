// Makes a window's port current for the length of a scope, as frames and definitions draw into
// the current port; the previous port comes back unless it was disposed meanwhile.
#pragma once

#include "qd/Port.h"

namespace window {

class PortScope {
 public:
  explicit PortScope(OpaqueGrafPtr& port);
  ~PortScope();
  PortScope(const PortScope&) = delete;
  PortScope& operator=(const PortScope&) = delete;

 private:
  OpaqueGrafPtr* saved_;
};

}  // namespace window
