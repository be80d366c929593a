/* "ZEK Icon Suite" versions 1 and 2: icons loaded from a plug-in's resources, made from data the
   plug-in holds, or wrapping an image, and what they are. An icon of kind 5 holds a ZEKImageRef,
   one the icon owns from then on. Bad handles make an entry do nothing and answer 0. */
#pragma once

#include <stdint.h>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEK_ICON_SUITE "ZEK Icon Suite"

/* The kinds an icon's data can be. */
enum {
  kZEKIconColorIcon = 0,
  kZEKIconPicture = 1,
  kZEKIconFamily = 2,
  kZEKIconImage = 5,
  kZEKIconCGImage = 6,
  kZEKIconNone = 7
};

#include <zek/detail/ZEKIconSuite.entries.h>

/* One procedure type per entry, ZEKIconEntry_<name>, and one table type per version. */
#define ZEK_SUITE_LIST ZEK_ICON
#define ZEK_SUITE_NAME Icon
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
