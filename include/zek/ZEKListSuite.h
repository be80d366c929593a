/* "ZEK List Suite", versions 1 to 4: the tables through which plug-ins fill and drive the flat
   list behind a list item. Each version's struct names its entries in table order. */
#pragma once

#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEK_LIST_SUITE "ZEK List Suite"

#include <zek/detail/ZEKListSuite.entries.h>

/* One procedure type per entry, ZEKListEntry_<name>, and one table type per version. */
#define ZEK_SUITE_LIST ZEK_LIST
#define ZEK_SUITE_NAME List
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
