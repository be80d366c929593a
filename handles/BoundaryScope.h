#pragma once

namespace ZEKSpace {

// Marks a call in from outside: every suite entry, the plug-in's main entry and every platform,
// timer and host callback opens one. Retired handle objects are deleted only when the outermost
// scope closes, so none is freed while a call that may still use it is on the stack.
class BoundaryScope {
 public:
  BoundaryScope() noexcept { ++depth_; }
  ~BoundaryScope();
  BoundaryScope(const BoundaryScope&) = delete;
  BoundaryScope& operator=(const BoundaryScope&) = delete;

  // 0 outside every scope.
  static int Depth() noexcept { return depth_; }

 private:
  static inline int depth_ = 0;
};

}  // namespace ZEKSpace
