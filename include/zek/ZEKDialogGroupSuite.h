/* "ZEK Dialog Group Suite" versions 1 to 3: the tab and dock groups of palette dialogs (the
   tabbed styles 3, 5, 14, 15 and the docking style 13). A plug-in saves each palette's group name
   and position code and, after recreating its palettes, restores them leader first to rebuild
   the layout. Error-code entries answer 0 on success; a null, stale or wrong-kind handle or a
   null required pointer gives ZEK_DIALOG_GROUP_ERR_PARM. */
#pragma once

#include <stdint.h>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEK_DIALOG_GROUP_SUITE "ZEK Dialog Group Suite"

#define ZEK_DIALOG_GROUP_ERR_PARM ((KXErr)KX_FOURCC('P', 'a', 'r', 'm'))
/* DockWithDialog on a dialog that is no palette of the group styles. */
#define ZEK_DIALOG_GROUP_ERR_NOT_PALETTE ((KXErr)KX_FOURCC('P', 'A', 'R', 'M'))
/* JoinTabGroup: no palette of the group styles has the name. */
#define ZEK_DIALOG_GROUP_ERR_NOT_FOUND ((KXErr)KX_FOURCC('T', '!', 'F', 'D'))

/* The position code: dock index (from 1) in bits 0-7, tab index (from 1) in bits 8-15, then the
   flags; -1 marks a dialog that joined a group and is not numbered yet. */
#define ZEK_GROUP_CODE_FRONT_TAB 0x10000
#define ZEK_GROUP_CODE_COLLAPSED 0x20000
#define ZEK_GROUP_CODE_SHOWN 0x40000

#include <zek/detail/ZEKDialogGroupSuite.entries.h>

/* One procedure type per entry, ZEKDialogGroupEntry_<name>, and one table type per version. */
#define ZEK_SUITE_LIST ZEK_DIALOG_GROUP
#define ZEK_SUITE_NAME DialogGroup
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
