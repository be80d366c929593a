/* "ZEK Item Suite", versions 3 to 10: the tables through which plug-ins create and drive dialog
   items. Each version's struct names its entries in table order. */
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

#define ZEK_ITEM_SUITE "ZEK Item Suite"

/* Plug-in procedures; the first argument is the item's handle. */
typedef void (*ZEKItemDrawProc)(ZEKItemRef item, ZEKDrawerRef drawer);
typedef unsigned char (*ZEKItemTrackProc)(ZEKItemRef item, ZEKTrackerRef tracker);
typedef void (*ZEKItemNotifyProc)(ZEKItemRef item, ZEKNotifierRef notifier);
typedef void (*ZEKItemDestroyProc)(ZEKItemRef item);
typedef ZEKTimerProc ZEKItemTimerProc;
typedef ZEKTimerAbortProc ZEKItemTimerAbortProc;
/* The text buffer holds 256 bytes; non-zero means success. */
typedef unsigned char (*ZEKItemTextToFloatProc)(ZEKItemRef item, char* text, float* value);
typedef unsigned char (*ZEKItemFloatToTextProc)(ZEKItemRef item, float value, char* text,
                                                int32_t length);

/* What the error-code entries return for a bad handle: 'Parm'. */
#define ZEK_ITEM_PARM ((KXErr)0x5061726D)

#include <zek/detail/ZEKItemSuite.entries.h>

/* One procedure type per entry, ZEKItemEntry_<name>, and one table type per version. */
#define ZEK_SUITE_LIST ZEK_ITEM
#define ZEK_SUITE_NAME Item
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
