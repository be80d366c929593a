/* "ZEK Entry Suite", versions 1 to 6: the tables through which plug-ins drive one entry (row) of
   a flat list. Each version's struct names its entries in table order. */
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

#define ZEK_ENTRY_SUITE "ZEK Entry Suite"

/* Timer procedures get the entry's handle as their owner. */
typedef ZEKTimerProc ZEKEntryTimerProc;
typedef ZEKTimerAbortProc ZEKEntryTimerAbortProc;

#include <zek/detail/ZEKEntrySuite.entries.h>

/* One procedure type per entry, ZEKEntryEntry_<name>, and one table type per version. */
#define ZEK_SUITE_LIST ZEK_ENTRY
#define ZEK_SUITE_NAME Entry
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
