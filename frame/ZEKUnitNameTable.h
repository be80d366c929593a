#pragma once

#include <cstdint>

#include <kx/kx_abi.h>

class ZEKContext;

// One measurement-unit name the number reader recognises: a lower-cased name it owns, its length
// and the units index. The table ends with an all-zero entry.
struct ZEKUnitName {
  char* name;
  uint32_t length;
  int32_t unit;
};
static_assert(sizeof(ZEKUnitName) == 16, "unit-name entries are sized for the host block");

// Builds the table in a host block from the dialog manager's string lists -4250 (the name of
// units index 7) and -4300 (lines "<units index> <name>"), sorted so that a longer name comes
// before every shorter name that begins it. Null when a host block or a copy cannot be had,
// with everything made so far freed.
ZEKUnitName* BuildUnitNameTable(ZEKContext& context, const KXBasicSuite& basic);
// Frees every name and the block; null does nothing.
void FreeUnitNameTable(ZEKUnitName* table, const KXBasicSuite& basic);
