/* "RYX VisualObject Suite" version 1: keyed rectangles and texts, font style and visibility of
 * items and windows. Each version's struct names its entries in table order. */
#pragma once

#include <ryx/ryx_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RYX_VISUAL_OBJECT_SUITE "RYX VisualObject Suite"

#include <ryx/detail/RYXVisualObjectSuite.entries.h>

/* One procedure type per entry, RYXVisualObjectEntry_<name>, and one table type per version. */
#define ZEK_SUITE_PREFIX RYX
#define ZEK_SUITE_LIST RYX_VISUAL_OBJECT
#define ZEK_SUITE_NAME VisualObject
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
