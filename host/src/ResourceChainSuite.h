// The host's "KX Mac Resource Chain Suite" v1: saving and setting the stand-in's chain.
#pragma once

#include <kx/kx_suites.h>

namespace kxhost {

class ResourceChainSuite {
 public:
  static const KXMacResourceChainSuite1& Table();
};

}  // namespace kxhost
