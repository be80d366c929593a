/* "RYX PushButton Suite" version 2: push buttons. Each version's struct names its entries in table
 * order. */
#pragma once

#include <ryx/ryx_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RYX_PUSH_BUTTON_SUITE "RYX PushButton Suite"

#include <ryx/detail/RYXPushButtonSuite.entries.h>

/* One procedure type per entry, RYXPushButtonEntry_<name>, and one table type per version. */
#define ZEK_SUITE_PREFIX RYX
#define ZEK_SUITE_LIST RYX_PUSH_BUTTON
#define ZEK_SUITE_NAME PushButton
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
