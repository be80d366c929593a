#pragma once

#include "frame/AddressTable.h"
#include "handles/HandleKind.h"

namespace ZEKSpace {

// The live handle addresses and their kinds.
using LiveHandleTable = Tessel::AddressTable<HandleKind>;

}  // namespace ZEKSpace
