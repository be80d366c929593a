/* "RYX Pane Suite" version 2: panes, in a platform window or under an item. Each version's struct
 * names its entries in table order. */
#pragma once

#include <ryx/ryx_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RYX_PANE_SUITE "RYX Pane Suite"

#include <ryx/detail/RYXPaneSuite.entries.h>

/* One procedure type per entry, RYXPaneEntry_<name>, and one table type per version. */
#define ZEK_SUITE_PREFIX RYX
#define ZEK_SUITE_LIST RYX_PANE
#define ZEK_SUITE_NAME Pane
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
