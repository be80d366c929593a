/* "ZEK List Entry Suite", versions 1 to 4: the tables through which plug-ins drive one entry of
   a tree: its place in the tree, its states, geometry, pictures, text, colours and timers. Each
   version's struct names its entries in table order. */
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

#define ZEK_LIST_ENTRY_SUITE "ZEK List Entry Suite"

#include <zek/detail/ZEKListEntrySuite.entries.h>

/* One procedure type per entry, ZEKListEntryEntry_<name>, and one table type per version. */
#define ZEK_SUITE_LIST ZEK_LIST_ENTRY
#define ZEK_SUITE_NAME ListEntry
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
