/* "RYX ID Suite" version 1: identifiers made from a plug-in's text, equal to the toolkit's own
 * identifiers of the same text, so they serve as keys wherever a suite takes one. */
#pragma once

#include <ryx/ryx_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RYX_ID_SUITE "RYX ID Suite"

#include <ryx/detail/RYXIDSuite.entries.h>

/* One procedure type per entry, RYXIDEntry_<name>, and one table type per version. */
#define ZEK_SUITE_PREFIX RYX
#define ZEK_SUITE_LIST RYX_ID
#define ZEK_SUITE_NAME ID
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
