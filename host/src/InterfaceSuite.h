// The host's "KX Interface Suite" v2: messages from one plug-in to another.
#pragma once

#include <kx/kx_suites.h>

namespace kxhost {

class InterfaceSuite {
 public:
  static const KXInterfaceSuite2& Table();
};

}  // namespace kxhost
