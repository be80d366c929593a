#pragma once

#include "frame/NoCopy.h"

namespace ZEKSpace {

// Marks a call in from outside: every suite entry, the plug-in's main entry and every platform,
// timer and host callback opens one. Retired handle objects are deleted only when the outermost
// scope closes, so none is freed while a call that may still use it is on the stack.
class BoundaryScope : public Tessel::NoCopy {
 public:
  BoundaryScope() noexcept { ++depth_; }
  ~BoundaryScope();

  // 0 outside every scope.
  static int Depth() noexcept { return depth_; }

 private:
  static inline int depth_ = 0;
};

}  // namespace ZEKSpace
