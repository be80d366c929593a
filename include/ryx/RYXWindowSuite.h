/* "RYX Window Suite" versions 2 and 3: toolkit windows, their titles, minimum sizes and focus
 * chains. Each version's struct names its entries in table order. */
#pragma once

#include <ryx/ryx_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RYX_WINDOW_SUITE "RYX Window Suite"

#include <ryx/detail/RYXWindowSuite.entries.h>

/* One procedure type per entry, RYXWindowEntry_<name>, and one table type per version. */
#define ZEK_SUITE_PREFIX RYX
#define ZEK_SUITE_LIST RYX_WINDOW
#define ZEK_SUITE_NAME Window
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
