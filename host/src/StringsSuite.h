// The host's "KX Strings Suite" v2: interned strings from the host's pool.
#pragma once

#include <kx/kx_suites.h>

namespace kxhost {

class StringsSuite {
 public:
  static const KXStringsSuite2& Table();
};

}  // namespace kxhost
