// InterfaceLib's GetCWMgrPort: the Window Manager port, one screen port of the world over the
// whole desktop whose visible region is the gray region.
#include "window/DesktopPort.h"

#include "core/Arguments.h"
#include "qd/QDState.h"
#include "qd/Region.h"
#include "qd/ScreenPorts.h"

void GetCWMgrPort(CGrafPtr* wMgrCPort) {
  if (!core::Given(wMgrCPort, "GetCWMgrPort")) return;
  qd::QDState& qd = qd::State();
  if (qd.desktopPort == nullptr) {
    qd.desktopPort = qd::NewScreenPort();
    qd.desktopPort->ownedByWorld = true;
  }
  const qd::RegionRecord* gray = qd::VerifyRegion(GetGrayRgn(), "GetCWMgrPort");
  if (gray != nullptr) qd.desktopPort->state->visible = gray->shape;
  *wMgrCPort = qd.desktopPort;
}
