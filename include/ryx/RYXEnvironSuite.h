/* "RYX Environ Suite" version 1: the toolkit's own version record, one record shared by every
 * caller. */
#pragma once

#include <ryx/ryx_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RYX_ENVIRON_SUITE "RYX Environ Suite"

#include <ryx/detail/RYXEnvironSuite.entries.h>

/* One procedure type per entry, RYXEnvironEntry_<name>, and one table type per version. */
#define ZEK_SUITE_PREFIX RYX
#define ZEK_SUITE_LIST RYX_ENVIRON
#define ZEK_SUITE_NAME Environ
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
