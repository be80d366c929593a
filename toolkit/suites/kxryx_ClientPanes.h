#pragma once

#include <memory>

#include <mac/MacWindows.h>

#include "toolkit/core/ryx_Pane.h"

namespace KXRYX {

// The panes plug-ins made straight in a platform window through the pane suite and have not
// destroyed: no toolkit item or window owns them. They go with the toolkit window whose platform
// window they sit in, before it takes their controls, and what is left when the context
// terminates goes then, newest first, while its controls live.
class ClientPanes {
 public:
  // Takes the new pane; answers it.
  static RYX::Pane* Adopt(std::unique_ptr<RYX::Pane> pane);
  // Deletes a pane Adopt took; false, and nothing deleted, for any other.
  static bool Delete(RYX::Pane* pane) noexcept;
  // Deletes the panes that sit in the platform window, newest first.
  static void DeleteIn(WindowRef window) noexcept;
  // Deletes every pane left whose control the platform has not disposed of, newest first.
  static void DeleteAll() noexcept;
};

}  // namespace KXRYX
