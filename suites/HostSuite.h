// The host suite's entry functions and its published tables.
#pragma once

#include <zek/ZEKHostSuite.h>

extern "C" {
#define ZEK_HOST_ENTRY_PROTOTYPE(Name, Result, Params, neutral) Result ZEKHostSuite_##Name Params;
ZEK_HOST_ALL_ENTRIES(ZEK_HOST_ENTRY_PROTOTYPE)
#undef ZEK_HOST_ENTRY_PROTOTYPE
}

#define ZEK_HOST_DECLARE_TABLE(version, count) \
  extern const ZEKHostSuite##version kZEKHostSuite##version;
ZEK_HOST_VERSIONS(ZEK_HOST_DECLARE_TABLE)
#undef ZEK_HOST_DECLARE_TABLE
