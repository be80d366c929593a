/* "RYX Image Suite" version 2: image lists, pictures stored under ids that controls draw by id. */
#pragma once

#include <ryx/ryx_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RYX_IMAGE_SUITE "RYX Image Suite"

/* The formats of Create: pictures that the list's kind-60 event procedures draw, IconRefs, icon
   suites. */
#define RYX_IMAGE_FORMAT_DRAWN 1
#define RYX_IMAGE_FORMAT_ICON_REF 2
#define RYX_IMAGE_FORMAT_ICON_SUITE 3

#include <ryx/detail/RYXImageSuite.entries.h>

/* One procedure type per entry, RYXImageEntry_<name>, and one table type per version. */
#define ZEK_SUITE_PREFIX RYX
#define ZEK_SUITE_LIST RYX_IMAGE
#define ZEK_SUITE_NAME Image
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
