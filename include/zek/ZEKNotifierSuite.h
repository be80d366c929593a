/* "ZEK Notifier Suite" versions 1 and 2: what a notify procedure asks of the notifier it is
   given. The notifier handle is valid only during that call. */
#pragma once

#include <stdint.h>

#include <zek/zek_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEK_NOTIFIER_SUITE "ZEK Notifier Suite"

#include <zek/detail/ZEKNotifierSuite.entries.h>

/* One procedure type per entry, ZEKNotifierEntry_<name>, and one table type per version. */
#define ZEK_SUITE_LIST ZEK_NOTIFIER
#define ZEK_SUITE_NAME Notifier
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
