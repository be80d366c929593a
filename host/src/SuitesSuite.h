// The host's "KX Suites Suite" v2: registration and lookup of published suites.
#pragma once

#include <kx/kx_suites.h>

namespace kxhost {

class SuitesSuite {
 public:
  static const KXSuitesSuite2& Table();
};

}  // namespace kxhost
