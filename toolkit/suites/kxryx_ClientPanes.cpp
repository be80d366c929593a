#include "toolkit/suites/kxryx_ClientPanes.h"

#include <algorithm>
#include <vector>

#include <mac/Controls.h>

#include "toolkit/core/ryx_MacItem.h"

namespace KXRYX {
namespace {

std::vector<RYX::Pane*>& Panes() {
  static std::vector<RYX::Pane*> panes;
  return panes;
}

// Deletes, newest first, the panes that pass the test.
template <typename Test>
void DeleteWhere(Test test) noexcept {
  std::vector<RYX::Pane*>& panes = Panes();
  for (auto it = panes.rbegin(); it != panes.rend();) {
    RYX::Pane* pane = *it;
    if (!test(*pane)) {
      ++it;
      continue;
    }
    it = std::make_reverse_iterator(panes.erase(std::next(it).base()));
    delete pane;
  }
}

// A pane whose platform window went first lost its control with it: asking the platform about
// it, or deleting it, would reach the platform with a dead control, so it stays.
bool ControlLives(const RYX::Pane& pane) noexcept {
  const RYX::MacItem* peer = pane.GetPeer();
  return peer != nullptr && IsValidControlHandle(peer->GetControl());
}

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
