/* "ZEK Host Suite" versions 1 to 6: the host reads and replaces the values and callbacks it
   handed over at start-up, sets the language and asks about the dialog manager's state. Each
   table type is an ordered run of the entries in detail/ZEKHostSuite.entries.h. */
#pragma once

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h> /* char16_t */
#endif

#include <kx/gm_suites.h>
#include <kx/kx_abi.h>
#include <kx/zek_host_abi.h>
#include <zek/zek_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEK_HOST_SUITE "ZEK Host Suite"

/* What GetZEKVersion answers in every version. */
#define ZEK_HOST_SUITE_ZEK_VERSION 0x31020u

/* Called with every graphics-manager port the drawing code creates. */
typedef void (*ZEKPortCreatedProc)(KGMPort port);

/* What every new item starts from; the host reads and replaces it whole. */
typedef struct ZEKDefaultItemRecord {
  int32_t maxTextLength;
  int32_t justification;
  int32_t units;
  int32_t precision;
  uint8_t allowUnits;
  uint8_t allowMath;
} ZEKDefaultItemRecord;

#include <zek/detail/ZEKHostSuite.entries.h>

/* One procedure type per entry, ZEKHostEntry_<name>, and one table type per version. */
#define ZEK_SUITE_LIST ZEK_HOST
#define ZEK_SUITE_NAME Host
#include <zek/detail/ZEKSuiteTypes.h>

KX_STATIC_ASSERT(offsetof(ZEKDefaultItemRecord, precision) == 12, "four 32-bit values");
KX_STATIC_ASSERT(offsetof(ZEKDefaultItemRecord, allowUnits) == 16, "then two bytes");
KX_STATIC_ASSERT(offsetof(ZEKDefaultItemRecord, allowMath) == 17, "then two bytes");
KX_STATIC_ASSERT(sizeof(ZEKDefaultItemRecord) == 20, "ZEKDefaultItemRecord");
KX_STATIC_ASSERT(sizeof(ZEKHostPortProcs) == 2 * sizeof(void*), "two words");
KX_STATIC_ASSERT(sizeof(ZEKHostRecord) == 3 * sizeof(void*), "three words");

/* Version 6 moves every entry from SetHostRecord on up by two. */
KX_SLOT(ZEKHostSuite5, SetHostRecord, 9);
KX_SLOT(ZEKHostSuite6, SetHostStringUnicode, 9);
KX_SLOT(ZEKHostSuite6, SetHostRecord, 11);
KX_SLOT(ZEKHostSuite6, CanHostHandleKeys, 21);

#ifdef __cplusplus
} /* extern "C" */
#endif
