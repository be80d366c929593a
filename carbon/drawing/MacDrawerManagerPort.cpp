// The drawer's port of the host's graphics manager, and the one port that drawers share.
#include <mac/MacWindows.h>

#include "carbon/drawing/MacDrawer.h"
#include "frame/ZEKHostSuites.h"
#include "model/drawing/GraphicsMatrices.h"

namespace {

// One host port serves drawer after drawer; free while no drawer holds it.
struct CachedHostPort {
  KGMPort port = nullptr;
  bool free = false;
};

// Shared by the drawers of this module. A null port means the slot is empty; a port with free
// false is in some drawer's hands.
CachedHostPort cachedPort;

bool HasPortAndDrawSuites() {
  return ZEKHostSuites::graphicsPort != nullptr && ZEKHostSuites::graphicsDraw != nullptr;
}

}  // namespace

// Prefers the newer graphics manager suite and falls back on the port and draw suites; with
// neither, the manager port becomes null.
void MacDrawer::CreateManagerPort() {
  GrafPtr platformPort = GetPort();
  if (platformPort == nullptr) ::GetPort(&platformPort);
  const ZEKPoint origin = PortOrigin();
  KGMPort made = nullptr;
  if (const KGMSuite2000* gm = ZEKHostSuites::graphicsManager) {
    if (keepPort_) {
      made = gm->NewPortForPort(platformPort, 0);
    } else {
      // This suite's path does not reuse the shared port: a free one is disposed to make room,
      // while one still held stays in the slot.
      ReleaseCachedHostPort();
      const WindowRef window = ::GetWindowFromPort(platformPort);
      made = window != nullptr ? gm->NewWindowPort(window, 0) : gm->NewPortForPort(platformPort, 0);
      // The new port is shared only if the slot is empty. Otherwise it belongs to this drawer
      // alone and ReleaseManagerPort disposes it.
      if (made != nullptr && cachedPort.port == nullptr) {
        cachedPort = {made, false};
        gm->SaveState(made);
      }
    }
    if (made != nullptr) {
      // Shifts by the port origin, so that drawing through the manager port uses drawer-local
      // coordinates too.
      const KGMFloatMatrix matrix = GraphicsMatrices::FloatTranslation(origin.h, origin.v);
      gm->SetMatrix(made, &matrix);
    }
  } else if (HasPortAndDrawSuites()) {
    const KGMPortSuite1001* ports = ZEKHostSuites::graphicsPort;
    const KGMDrawSuite1001* draw = ZEKHostSuites::graphicsDraw;
    const intptr_t kind = ports->GetPortKind();
    if (keepPort_) {
      made = ports->KeepPort(platformPort, kind, 0);
    } else if (cachedPort.port != nullptr && cachedPort.free) {
      // Claimed before use, then pointed at this drawer's port and reset, so that nothing the last
      // drawer set carries over.
      cachedPort.free = false;
      made = cachedPort.port;
      ports->Retarget(made, platformPort);
      draw->Reset(made);
      draw->TakeOver(made);
    } else {
      made = ports->NewPort(platformPort, kind, 0);
      if (made != nullptr && cachedPort.port == nullptr) {
        cachedPort = {made, false};
        draw->Reset(made);
      }
    }
    if (made != nullptr) {
      const KGMFixedMatrix matrix = GraphicsMatrices::FixedTranslation(origin.h, origin.v);
      draw->SetFixedMatrix(made, &matrix, 0);
    }
  }
  SetManagerPort(made);
}

void MacDrawer::ReleaseManagerPort() noexcept {
  const KGMPort port = ManagerPort();
  if (port == nullptr) return;
  // A shared port is only handed back and marked free for a later drawer; another port is
  // disposed.
  const bool cached = port == cachedPort.port;
  if (cached) cachedPort.free = true;
  if (const KGMSuite2000* gm = ZEKHostSuites::graphicsManager) {
    cached ? gm->ReleaseCachedPort(port) : gm->DisposePort(port);
  } else if (HasPortAndDrawSuites()) {
    cached ? ZEKHostSuites::graphicsDraw->ReleaseCached(port)
           : ZEKHostSuites::graphicsPort->DisposePort(port);
  }
  // Cleared so that a second call returns at once.
  SetManagerPort(nullptr);
}

void ReleaseCachedHostPort() {
  if (cachedPort.port == nullptr || !cachedPort.free) return;
  if (const KGMSuite2000* gm = ZEKHostSuites::graphicsManager) {
    gm->DisposePort(cachedPort.port);
  } else if (HasPortAndDrawSuites()) {
    ZEKHostSuites::graphicsPort->DisposePort(cachedPort.port);
  }
  // Empties the slot, so that the next port made without kKeepCurrent can take it.
  cachedPort = {};
}
