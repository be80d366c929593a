#include "toolkit/suites/kxryx_ClientWindows.h"

#include "frame/ZEKContextListener.h"
#include "toolkit/suites/kxryx_ClientPanes.h"

namespace KXRYX {
namespace {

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

void ClientWindows::DeleteAll() noexcept {
  DeleteWhere([](const RYX::Window&) { return true; });
}

}  // namespace KXRYX
