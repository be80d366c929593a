#pragma once

#include <mac/MacWindows.h>

#include "toolkit/core/ryx_Pane.h"
#include "toolkit/suites/kxryx_ClientObjects.h"

namespace KXRYX {

// The panes plug-ins made straight in a platform window through the pane suite and have not
// destroyed: no toolkit item or window owns them. They go with the toolkit window whose platform
// window they sit in, before it takes their controls, and what is left when the context
// terminates goes then, newest first, while its controls live.
class ClientPanes : public ClientObjects<RYX::Pane> {
 public:
  // Deletes the panes that sit in the platform window, newest first.
  static void DeleteIn(WindowRef window) noexcept;
  // Deletes every pane left whose control the platform has not disposed of, newest first.
  static void DeleteAll() noexcept;
};

}  // namespace KXRYX
