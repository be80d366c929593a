/* "ZEK Mac Host Suite" versions 1 and 2: the host passes platform event records through the
   dialog manager, installs its event and window-layer callbacks and suspends floating windows.
   The event record is the platform's classic one (struct EventRecord). */
#pragma once

#include <stdint.h>

#include <kx/kx_abi.h>
#include <kx/zek_host_abi.h>
#include <zek/zek_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEK_MAC_HOST_SUITE "ZEK Mac Host Suite"

#include <zek/detail/ZEKMacHostSuite.entries.h>

/* One procedure type per entry: ZEKMacHostEntry_<name>. */
#define ZEK_MAC_HOST_ENTRY_TYPE(Name, Result, Params, neutral) \
  typedef Result(*ZEKMacHostEntry_##Name) Params;
ZEK_MAC_HOST_ALL_ENTRIES(ZEK_MAC_HOST_ENTRY_TYPE)
#undef ZEK_MAC_HOST_ENTRY_TYPE

#define ZEK_MAC_HOST_MEMBER(Name, Result, Params, neutral) ZEKMacHostEntry_##Name Name;
#define ZEK_MAC_HOST_TABLE(version, count)       \
  typedef struct ZEKMacHostSuite##version {      \
    ZEK_MAC_HOST_V##version(ZEK_MAC_HOST_MEMBER) \
  } ZEKMacHostSuite##version;
ZEK_MAC_HOST_VERSIONS(ZEK_MAC_HOST_TABLE)
#undef ZEK_MAC_HOST_TABLE
#undef ZEK_MAC_HOST_MEMBER

#define ZEK_MAC_HOST_SIZE(version, count) KX_TABLE_SIZE(ZEKMacHostSuite##version, count);
ZEK_MAC_HOST_VERSIONS(ZEK_MAC_HOST_SIZE)
#undef ZEK_MAC_HOST_SIZE

KX_SLOT(ZEKMacHostSuite2, SetWindowLayerProc, 4);

#ifdef __cplusplus
} /* extern "C" */
#endif
