/* "RYX CheckBox Suite" versions 2 and 3: check boxes and their values. Each version's struct names
 * its entries in table order. */
#pragma once

#include <ryx/ryx_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RYX_CHECK_BOX_SUITE "RYX CheckBox Suite"

#include <ryx/detail/RYXCheckBoxSuite.entries.h>

/* One procedure type per entry, RYXCheckBoxEntry_<name>, and one table type per version. */
#define ZEK_SUITE_PREFIX RYX
#define ZEK_SUITE_LIST RYX_CHECK_BOX
#define ZEK_SUITE_NAME CheckBox
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
