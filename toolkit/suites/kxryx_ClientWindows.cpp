#include "toolkit/suites/kxryx_ClientWindows.h"

#include <algorithm>
#include <vector>

#include "frame/ZEKContextListener.h"
#include "toolkit/suites/kxryx_ClientPanes.h"

namespace KXRYX {
namespace {

std::vector<RYX::Window*>& Windows() {
  static std::vector<RYX::Window*> windows;
  return windows;
}

// Enlists after the toolkit core's listener, which disables dispatch at termination.
class ShutdownListener final : public ZEKContextListener {
 public:
  ShutdownListener() : ZEKContextListener(Rank::Toolkit) {}

  void OnContextTerminate(ZEKContext&) override {
    ClientWindows::DeleteAll();
    ClientPanes::DeleteAll();
  }
};

ShutdownListener gShutdownListener;

}  // namespace

RYX::Window* ClientWindows::Adopt(std::unique_ptr<RYX::Window> window) {
  Windows().push_back(window.get());
  return window.release();
}

bool ClientWindows::Delete(RYX::Window* window) noexcept {
  std::vector<RYX::Window*>& windows = Windows();
  const auto found = std::find(windows.begin(), windows.end(), window);
  if (found == windows.end()) return false;
  windows.erase(found);
  delete window;
  return true;
}

void ClientWindows::DeleteAll() noexcept {
  std::vector<RYX::Window*>& windows = Windows();
  while (!windows.empty()) {
    RYX::Window* newest = windows.back();
    windows.pop_back();
    delete newest;
  }
}

}  // namespace KXRYX
