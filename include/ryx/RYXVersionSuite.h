/* "RYX Version Suite" version 2: version records made, read, changed and formatted. Records made
 * here live until the process ends. */
#pragma once

#include <ryx/ryx_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RYX_VERSION_SUITE "RYX Version Suite"

#include <ryx/detail/RYXVersionSuite.entries.h>

/* One procedure type per entry, RYXVersionEntry_<name>, and one table type per version. */
#define ZEK_SUITE_PREFIX RYX
#define ZEK_SUITE_LIST RYX_VERSION
#define ZEK_SUITE_NAME Version
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
