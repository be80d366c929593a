// The host's "KX Access Suite" v3: keep-loaded holds and a plug-in's resource chains.
#pragma once

#include <vector>

#include <kx/kx_suites.h>
#include <kxhost/HostRecords.h>

#include "PluginTable.h"

namespace kxhost {

class AccessSuite {
 public:
  static const KXAccessSuite3& Table();
  // One "access" imbalance per plug-in with holds left.
  static void AppendImbalances(const PluginTable& plugins, std::vector<Imbalance>& out);
};

}  // namespace kxhost
