#include "toolkit/suites/kxryx_ClientPanes.h"

#include <mac/Controls.h>

#include "frame/PlatformWindowClosing.h"
#include "toolkit/core/ryx_MacItem.h"
#include "toolkit/core/ryx_Window.h"

namespace KXRYX {
namespace {

// A pane whose platform window went first lost its control with it: asking the platform about
// it, or deleting it, would reach the platform with a dead control, so it stays.
bool ControlLives(const RYX::Pane& pane) noexcept {
  const RYX::MacItem* peer = pane.GetPeer();
  return peer != nullptr && IsValidControlHandle(peer->GetControl());
}

// Every platform window the system disposes of, a toolkit window's or a dialog's, takes the panes
// made in it with it.
struct ClosingHook {
  ClosingHook() noexcept { SetPlatformWindowClosing(&ClientPanes::DeleteIn); }
  ~ClosingHook() { SetPlatformWindowClosing(nullptr); }
};

ClosingHook gClosingHook;

}  // namespace

void ClientPanes::DeleteIn(WindowRef window) noexcept {
  DeleteWhere([window](const RYX::Pane& pane) {
    return ControlLives(pane) && pane.GetWindowRef() == window;
  });
}

void ClientPanes::DeleteAll() noexcept {
  DeleteWhere(ControlLives);
}

}  // namespace KXRYX
