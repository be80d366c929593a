// The host's "KX Plug-ins Suite" v4 (19 slots). Offered for presence: every slot, entries 8
// and 18 included, is still the unimplemented-slot recorder.
#pragma once

#include <kx/kx_suites.h>

namespace kxhost {

class PluginsSuite {
 public:
  static const KXPluginsSuite4& Table();
};

}  // namespace kxhost
