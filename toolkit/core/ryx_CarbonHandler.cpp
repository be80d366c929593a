/*
 * Installs Carbon event handlers and gives all handlers of one procedure the same UPP. A
 * process-wide count of installed handlers goes up in Install and down in Remove, and the UPPs can
 * be disposed only while it is 0. The cache object registers that disposal with the toolkit's
 * caches.
 */
#include "toolkit/core/ryx_CarbonHandler.h"

#include <utility>
#include <vector>

#include "toolkit/core/ryx_MacError.h"
#include "toolkit/core/ryx_ToolkitCache.h"

namespace RYX {

namespace {

struct SharedUPP {
  EventHandlerProcPtr proc;
  EventHandlerUPP upp;
};

std::vector<SharedUPP>& SharedUPPs() {
  static std::vector<SharedUPP> upps;
  return upps;
}

std::size_t gInstalled = 0;

void DropUPPsAtTermination() noexcept {
  CarbonHandler::DropUPPs();
}

ToolkitCache gHandlerUPPCache(&DropUPPsAtTermination);

}  // namespace

EventHandlerUPP CarbonHandler::UPPFor(EventHandlerProcPtr proc) {
  std::vector<SharedUPP>& upps = SharedUPPs();
  for (const SharedUPP& shared : upps) {
    if (shared.proc == proc) return shared.upp;
  }
  // Room is made first, so push_back cannot throw after the UPP exists and leak it.
  upps.reserve(upps.size() + 1);
  const EventHandlerUPP upp = NewEventHandlerUPP(proc);
  upps.push_back({proc, upp});
  return upp;
}

void CarbonHandler::Install(EventTargetRef target, EventHandlerProcPtr proc,
                            std::span<const EventTypeSpec> kinds, void* userData) {
  // The earlier handler goes first, so a failed install leaves the holder with none. CheckMacError
  // throws before the count is raised.
  Remove();
  CheckMacError(
      InstallEventHandler(target, UPPFor(proc), kinds.size(), kinds.data(), userData, &ref_));
  ++gInstalled;
}

void CarbonHandler::Remove() noexcept {
  if (ref_ == nullptr) return;
  // ref_ is cleared as it is read, so a second Remove returns early and the count drops once per
  // install.
  RemoveEventHandler(std::exchange(ref_, nullptr));
  --gInstalled;
}

bool CarbonHandler::DropUPPs() noexcept {
  // An installed handler still calls through its UPP, so none may be disposed before the last
  // handler is removed.
  if (gInstalled != 0) return false;
  for (const SharedUPP& shared : SharedUPPs())
    DisposeEventHandlerUPP(shared.upp);
  SharedUPPs().clear();
  return true;
}

std::size_t CarbonHandler::InstalledCount() noexcept {
  return gInstalled;
}

}  // namespace RYX
