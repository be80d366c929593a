// The host's "ZEK Host Init Suite" versions 1 to 3: always 9 slots, null outside the version.
#pragma once

#include <cstddef>
#include <cstdint>

#include <kx/zek_host_abi.h>

namespace kxhost {

class HostInitSuite {
 public:
  static constexpr std::size_t kSlots = sizeof(ZEKHostInitSuite) / sizeof(KXProc);
  static constexpr int32_t kVersions[] = {1, 2, 3};

  // Throws std::out_of_range for another version.
  static const ZEKHostInitSuite& Table(int32_t version);
};

}  // namespace kxhost
