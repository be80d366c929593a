/* "ZEK Tracker Suite" version 1: what a track procedure reads of the tracker it is given (one
   mouse or keyboard action), and the abort of the tracking. GetPoint, GetModifiers and
   TestModifier also take a null tracker and then answer from the mouse and keys now. */
#pragma once

#include <stdint.h>

#include <zek/zek_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEK_TRACKER_SUITE "ZEK Tracker Suite"

#include <zek/detail/ZEKTrackerSuite.entries.h>

/* One procedure type per entry: ZEKTrackerEntry_<name>. */
#define ZEK_TRACKER_ENTRY_TYPE(Name, Result, Params, neutral) \
  typedef Result(*ZEKTrackerEntry_##Name) Params;
ZEK_TRACKER_V1(ZEK_TRACKER_ENTRY_TYPE)
#undef ZEK_TRACKER_ENTRY_TYPE

#define ZEK_TRACKER_MEMBER(Name, Result, Params, neutral) ZEKTrackerEntry_##Name Name;
typedef struct ZEKTrackerSuite1 {
  ZEK_TRACKER_V1(ZEK_TRACKER_MEMBER)
} ZEKTrackerSuite1;
#undef ZEK_TRACKER_MEMBER

KX_TABLE_SIZE(ZEKTrackerSuite1, 11);

#ifdef __cplusplus
} /* extern "C" */
#endif
