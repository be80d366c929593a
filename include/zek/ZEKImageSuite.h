/* "ZEK Image Suite" versions 1 and 2: offscreen images of 32-bit pixels (A, R, G, B) the plug-in
   reads and writes, locks, and draws into with a drawer the image lends. Locks and loans nest
   and must pair. Bad handles and null pointers make an entry do nothing and answer 0, or
   ZEK_IMAGE_ERR_PARM where it answers an error code. */
#pragma once

#include <stdint.h>

#include <kx/gm_suites.h>
#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEK_IMAGE_SUITE "ZEK Image Suite"

/* Flags of the creating entries: the image's options get 16 added. */
#define ZEK_IMAGE_FLAG_OPTION_16 0x1u

/* What GetPixel and SetPixel answer for a bad handle or a null pointer; a point outside the
   image gives ZEK_IMAGE_ERR_OUTSIDE. */
#define ZEK_IMAGE_ERR_PARM ((KXErr)KX_FOURCC('P', 'a', 'r', 'm'))
#define ZEK_IMAGE_ERR_OUTSIDE ((KXErr)KX_FOURCC('P', 'A', 'R', 'M'))
/* A failed lock of the pixels. */
#define ZEK_IMAGE_ERR_LOCK ((KXErr)KX_FOURCC('P', 'a', 'i', 'r'))

#include <zek/detail/ZEKImageSuite.entries.h>

/* One procedure type per entry, ZEKImageEntry_<name>, and one table type per version. */
#define ZEK_SUITE_LIST ZEK_IMAGE
#define ZEK_SUITE_NAME Image
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
