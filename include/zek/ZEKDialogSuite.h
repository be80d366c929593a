/* "ZEK Dialog Suite" versions 2 to 9: the procedure types plug-ins give to dialogs and one
   table type per version, each an ordered run of the entries in detail/ZEKDialogSuite.entries.h. */
#pragma once

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h> /* char16_t */
#endif

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEK_DIALOG_SUITE "ZEK Dialog Suite"

struct OpaqueWindowPtr; /* the platform's WindowRef */

/* Procedures of a dialog; each gets the dialog's handle first. Init answers 0 on success; track
   answers non-zero when it changed something. */
typedef KXErr (*ZEKDialogInitProc)(ZEKDialogRef dialog);
typedef void (*ZEKDialogDrawProc)(ZEKDialogRef dialog, ZEKDrawerRef drawer);
typedef ZEKBool (*ZEKDialogTrackProc)(ZEKDialogRef dialog, ZEKTrackerRef tracker);
typedef void (*ZEKDialogNotifyProc)(ZEKDialogRef dialog, ZEKNotifierRef notifier);
typedef void (*ZEKDialogDestroyProc)(ZEKDialogRef dialog);

/* What entries that report an error code answer for a bad handle or argument. */
#define ZEK_DIALOG_ERR_PARM ((KXErr)KX_FOURCC('P', 'a', 'r', 'm'))

#include <zek/detail/ZEKDialogSuite.entries.h>

/* One procedure type per entry, ZEKDialogEntry_<name>, and one table type per version. */
#define ZEK_SUITE_LIST ZEK_DIALOG
#define ZEK_SUITE_NAME Dialog
#include <zek/detail/ZEKSuiteTypes.h>

/* The slots the old tables are known by. */
KX_SLOT(ZEKDialogSuite2, ModalWithoutName, 1);
KX_SLOT(ZEKDialogSuite9, SetFont, 52);
KX_SLOT(ZEKDialogSuite9, GetFont, 53);
KX_SLOT(ZEKDialogSuite9, GetLastItem, 104);

#ifdef __cplusplus
} /* extern "C" */
#endif
