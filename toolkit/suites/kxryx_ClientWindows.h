#pragma once

#include <memory>

#include "toolkit/core/ryx_Window.h"

namespace KXRYX {

// The windows plug-ins made through the window suite and have not destroyed. What is left when
// the context terminates is deleted then, newest first, after dispatch is disabled, so no
// platform handler or plug-in procedure outlives the module.
class ClientWindows {
 public:
  // Takes the new window; answers it.
  static RYX::Window* Adopt(std::unique_ptr<RYX::Window> window);
  // Deletes a window Adopt took; false, and nothing deleted, for any other.
  static bool Delete(RYX::Window* window) noexcept;
  // Deletes every window left, newest first.
  static void DeleteAll() noexcept;
};

}  // namespace KXRYX
