#pragma once

#include <string_view>

#include <kx/kx_abi.h>

namespace ZEKSpace {

// One entry of a suite's master list by name and address, so that a published table can be read
// back slot by slot (handles/SuiteTables.h makes each suite's table of them).
struct SuiteSlot {
  std::string_view name;
  KXProc address;
};

}  // namespace ZEKSpace
