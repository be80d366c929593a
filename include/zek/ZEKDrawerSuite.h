/* "ZEK Drawer Suite" versions 2 to 5: drawing through the drawer a draw procedure is given, or one
   the plug-in creates on a port of its own and destroys again. One table type per version, each
   an ordered run of the entries in detail/ZEKDrawerSuite.entries.h. Bad handles and null
   pointers make an entry do nothing and answer 0. */
#pragma once

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h> /* char16_t */
#endif

#include <kx/gm_suites.h>
#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEK_DRAWER_SUITE "ZEK Drawer Suite"

struct OpaqueGrafPtr;   /* the platform's CGrafPtr */
struct OpaqueWindowPtr; /* the platform's WindowRef */

/* 0 normal, 3 the disabled look; other values draw like 0. */
typedef int32_t ZEKIconState;

#include <zek/detail/ZEKDrawerSuite.entries.h>

/* One procedure type per entry, ZEKDrawerEntry_<name>, and one table type per version. */
#define ZEK_SUITE_LIST ZEK_DRAWER
#define ZEK_SUITE_NAME Drawer
#include <zek/detail/ZEKSuiteTypes.h>

/* The slots that moved between versions. */
KX_SLOT(ZEKDrawerSuite3, GetTextWidth, 44);
KX_SLOT(ZEKDrawerSuite4, GetTextWidthUnicode, 45);
KX_SLOT(ZEKDrawerSuite3, CreateDefault, 54);
KX_SLOT(ZEKDrawerSuite5, Create, 59);
KX_SLOT(ZEKDrawerSuite3, GetUpdateRect, 62);
KX_SLOT(ZEKDrawerSuite5, GetWrappedTextHeightUnicode, 70);

#ifdef __cplusplus
} /* extern "C" */
#endif
