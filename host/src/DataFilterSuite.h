// The host's "OV Data Filter Suite" v2 (11 slots): read streams over files of the file area, the
// caller's memory and the plug-ins' stand-in resources.
#pragma once

#include <kx/ov_suites.h>

namespace kxhost {

class DataFilterSuite {
 public:
  static const OVDataFilterSuite2& Table();
};

}  // namespace kxhost
