// The Mac host suite's entry functions and its published tables.
#pragma once

#include <zek/ZEKMacHostSuite.h>

extern "C" {
#define ZEK_MAC_HOST_ENTRY_PROTOTYPE(Name, Result, Params, neutral) \
  Result ZEKMacHostSuite_##Name Params;
ZEK_MAC_HOST_ALL_ENTRIES(ZEK_MAC_HOST_ENTRY_PROTOTYPE)
#undef ZEK_MAC_HOST_ENTRY_PROTOTYPE
}

#define ZEK_MAC_HOST_DECLARE_TABLE(version, count) \
  extern const ZEKMacHostSuite##version kZEKMacHostSuite##version;
ZEK_MAC_HOST_VERSIONS(ZEK_MAC_HOST_DECLARE_TABLE)
#undef ZEK_MAC_HOST_DECLARE_TABLE
