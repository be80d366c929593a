/* "RYX Item Suite" versions 2 and 3: the item tree, focus, activation, default event handling,
 * event procedures and accessibility. Each version's struct names its entries in table order. */
#pragma once

#include <ryx/ryx_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RYX_ITEM_SUITE "RYX Item Suite"

#include <ryx/detail/RYXItemSuite.entries.h>

/* One procedure type per entry, RYXItemEntry_<name>, and one table type per version. */
#define ZEK_SUITE_PREFIX RYX
#define ZEK_SUITE_LIST RYX_ITEM
#define ZEK_SUITE_NAME Item
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
