// The host's "KX Files Suite" v3 (7 slots: file lists of the file area) and v4 (13 slots: v3
// plus entry 12, the area's change count).
#pragma once

#include <kx/kx_suites.h>

namespace kxhost {

class FilesSuite {
 public:
  static const KXFilesSuite3& Table3();
  static const KXFilesSuite4& Table4();
};

}  // namespace kxhost
