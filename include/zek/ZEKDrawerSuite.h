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

/* One procedure type per entry: ZEKDrawerEntry_<name>. */
#define ZEK_DRAWER_ENTRY_TYPE(Name, Result, Params, neutral) \
  typedef Result(*ZEKDrawerEntry_##Name) Params;
ZEK_DRAWER_ALL_ENTRIES(ZEK_DRAWER_ENTRY_TYPE)
#undef ZEK_DRAWER_ENTRY_TYPE

#define ZEK_DRAWER_MEMBER(Name, Result, Params, neutral) ZEKDrawerEntry_##Name Name;
#define ZEK_DRAWER_TABLE(version, count)     \
  typedef struct ZEKDrawerSuite##version {   \
    ZEK_DRAWER_V##version(ZEK_DRAWER_MEMBER) \
  } ZEKDrawerSuite##version;
ZEK_DRAWER_VERSIONS(ZEK_DRAWER_TABLE)
#undef ZEK_DRAWER_TABLE
#undef ZEK_DRAWER_MEMBER

#define ZEK_DRAWER_SIZE(version, count) KX_TABLE_SIZE(ZEKDrawerSuite##version, count);
ZEK_DRAWER_VERSIONS(ZEK_DRAWER_SIZE)
#undef ZEK_DRAWER_SIZE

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
