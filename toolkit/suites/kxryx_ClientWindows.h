#pragma once

#include "toolkit/core/ryx_Window.h"
#include "toolkit/suites/kxryx_ClientObjects.h"

namespace KXRYX {

// The windows plug-ins made through the window suite and have not destroyed. What is left when
// the context terminates is deleted then, newest first, after dispatch is disabled, so no
// platform handler or plug-in procedure outlives the module.
class ClientWindows : public ClientObjects<RYX::Window> {
 public:
  // Deletes every window left, newest first.
  static void DeleteAll() noexcept;
};

}  // namespace KXRYX
