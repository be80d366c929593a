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

/* One procedure type per entry, ZEKMacHostEntry_<name>, and one table type per version. */
#define ZEK_SUITE_LIST ZEK_MAC_HOST
#define ZEK_SUITE_NAME MacHost
#include <zek/detail/ZEKSuiteTypes.h>

KX_SLOT(ZEKMacHostSuite2, SetWindowLayerProc, 4);

#ifdef __cplusplus
} /* extern "C" */
#endif
