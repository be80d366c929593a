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

/* One procedure type per entry, ZEKTrackerEntry_<name>, and one table type per version. */
#define ZEK_SUITE_LIST ZEK_TRACKER
#define ZEK_SUITE_NAME Tracker
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
