#include "toolkit/suites/kxryx_ClientPanes.h"

#include <algorithm>
#include <vector>

#include <mac/Controls.h>

#include "frame/Lasting.h"
#include "toolkit/core/ryx_MacItem.h"
#include "toolkit/core/ryx_Window.h"

namespace KXRYX {
namespace {

// Lasting, since windows deleted at exit still ask it.
std::vector<RYX::Pane*>& Panes() {
  static Tessel::Lasting<std::vector<RYX::Pane*>> panes(Tessel::TeardownRank::Tables);
  return *panes;
}

// Deletes, newest first, the panes that pass the test. A pane's destruction runs its handlers,
// which may make or destroy panes, so each search starts afresh.
template <typename Test>
void DeleteWhere(Test test) noexcept {
  std::vector<RYX::Pane*>& panes = Panes();
  for (;;) {
    const auto found = std::find_if(panes.rbegin(), panes.rend(),
                                    [&test](const RYX::Pane* pane) { return test(*pane); });
    if (found == panes.rend()) return;
    RYX::Pane* pane = *found;
    panes.erase(std::next(found).base());
    delete pane;
  }
}

// A pane whose platform window went first lost its control with it: asking the platform about
// it, or deleting it, would reach the platform with a dead control, so it stays.
bool ControlLives(const RYX::Pane& pane) noexcept {
  const RYX::MacItem* peer = pane.GetPeer();
  return peer != nullptr && IsValidControlHandle(peer->GetControl());
}

// Every toolkit window takes the panes made in its platform window with it.
struct ClosingHook {
  ClosingHook() noexcept { RYX::Window::SetPlatformWindowClosing(&ClientPanes::DeleteIn); }
  ~ClosingHook() { RYX::Window::SetPlatformWindowClosing(nullptr); }
};

ClosingHook gClosingHook;

}  // namespace

RYX::Pane* ClientPanes::Adopt(std::unique_ptr<RYX::Pane> pane) {
  Panes().push_back(pane.get());
  return pane.release();
}

bool ClientPanes::Delete(RYX::Pane* pane) noexcept {
  std::vector<RYX::Pane*>& panes = Panes();
  const auto found = std::find(panes.begin(), panes.end(), pane);
  if (found == panes.end()) return false;
  panes.erase(found);
  delete pane;
  return true;
}

void ClientPanes::DeleteIn(WindowRef window) noexcept {
  DeleteWhere([window](const RYX::Pane& pane) {
    return ControlLives(pane) && pane.GetWindowRef() == window;
  });
}

void ClientPanes::DeleteAll() noexcept {
  DeleteWhere(ControlLives);
}

}  // namespace KXRYX
