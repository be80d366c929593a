#pragma once

#include "frame/NoCopy.h"

namespace RYX {

// A process-wide cache of platform objects or answers that must not outlive the platform's
// world. Caches are static objects that enlist when the module loads; the context's termination
// drops them all and then disables dispatch.
//   RYX::ToolkitCache gRegionPoolCache(&DropRegionPool);
class ToolkitCache : public Tessel::NoCopy {
 public:
  using DropProc = void (*)() noexcept;

  explicit ToolkitCache(DropProc drop) noexcept;
  ~ToolkitCache();

  // Drops every enlisted cache, in the order they enlisted.
  static void DropAll() noexcept;

 private:
  static inline ToolkitCache* first_ = nullptr;
  DropProc drop_;
  ToolkitCache* next_ = nullptr;
};

}  // namespace RYX
