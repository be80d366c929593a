// The graphics-manager suites and "ZEK Host Window Suite", offered for presence. Every named entry
// records its call; the port entries make and keep real ports, whose pixel-map draws blit into
// the target stand-in port. The other slots are the unimplemented-slot recorders.
#pragma once

#include <kx/gm_suites.h>
#include <kx/zek_host_abi.h>

namespace kxhost {

class GraphicsSuites {
 public:
  static const KGMSuite2000& Manager();
  static const KGMPortSuite1001& Port();
  static const KGMDrawSuite1001& Draw();
  static const ZEKHostWindowSuite1& HostWindow();
};

}  // namespace kxhost
