// The callbacks the "ZEK Host Init Suite" hands out: recorders, or null where the test says so.
#pragma once

#include <kx/zek_host_abi.h>
#include <kxhost/HostInitConfig.h>

namespace kxhost {

class HostCallbacks {
 public:
  static ZEKHostPortProcs PortProcs(const HostInitConfig& config);
  static ZEKHostRecord HostRecord(const HostInitConfig& config);
  static ZEKScreenRectProc ScreenRect(const HostInitConfig& config);
  static ZEKWindowLayerProc WindowLayer(const HostInitConfig& config);
  static ZEKHostEventProc HostEvent(const HostInitConfig& config);
};

}  // namespace kxhost
