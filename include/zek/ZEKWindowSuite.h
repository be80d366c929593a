/* "ZEK Window Suite" version 1: plain platform windows in the dialog manager's window layer,
   made from arguments or from a 'WIND' resource, then shown, hidden, selected, dragged and
   disposed of; the entries take and answer the platform's window references themselves.
   DragWindow answers the window, null, or (struct OpaqueWindowPtr*)(intptr_t)-1 as the drag
   reports it. */
#pragma once

#include <stdint.h>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEK_WINDOW_SUITE "ZEK Window Suite"

struct OpaqueWindowPtr; /* the platform's WindowRef */

/* The kind of a window: its window class and definition. */
typedef int32_t ZEKWindowKind;

#include <zek/detail/ZEKWindowSuite.entries.h>

/* One procedure type per entry, ZEKWindowEntry_<name>, and the table type. */
#define ZEK_SUITE_LIST ZEK_WINDOW
#define ZEK_SUITE_NAME Window
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
