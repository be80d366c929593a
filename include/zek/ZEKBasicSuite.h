/* "ZEK Basic Suite" versions 2 to 8: services for plug-ins without a dialog of their own (indexed
   strings, alerts, file and colour dialogs, unit conversions, tool tips, about boxes, cursors,
   standalone menu lists, the frame rate, the last load error and localisation keys). Each table
   type holds the entries of detail/ZEKBasicSuite.entries.h in that version's slot order. */
#pragma once

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h> /* char16_t */
#endif

#include <kx/kx_abi.h>
#include <zek/ZEKCustomResourceSuite.h> /* ZEKFileSpec */
#include <zek/detail/ZEKSuiteSlotRun.h>
#include <zek/zek_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEK_BASIC_SUITE "ZEK Basic Suite"

/* What the entries that report an error code answer: for a required pointer that is null, and
   for a failure that has no code of its own. */
#define ZEK_BASIC_ERR_PARM ((KXErr)KX_FOURCC('P', 'a', 'r', 'm'))
#define ZEK_BASIC_ERR_IMP ((KXErr)KX_FOURCC('!', 'I', 'M', 'P'))

/* The files an open-file dialog shows: those of the count four-character types (OSType) and
   those whose names end in one of the extensions, a zero-terminated list of names such as ".jpg"
   separated by commas or spaces. */
typedef struct ZEKFileFilter {
  const uint32_t* types;
  int16_t count;
  char extensions[];
} ZEKFileFilter;

/* The filter of the version 2 open-file dialog: types only. */
typedef struct ZEKFileFilterOld {
  const uint32_t* types;
  int16_t count;
} ZEKFileFilterOld;

#include <zek/detail/ZEKBasicSuite.entries.h>

/* One procedure type per entry, ZEKBasicEntry_<name>, and one table type per version. */
#define ZEK_SUITE_LIST ZEK_BASIC
#define ZEK_SUITE_NAME Basic
#include <zek/detail/ZEKSuiteTypes.h>

/* Every entry at the slot its column gives it, in every version. */
ZEK_SUITE_SLOT_CHECKS(ZEK_BASIC_ENTRIES, ZEK_SUITE_COLUMN_1, ZEKBasicSuite2)
ZEK_SUITE_SLOT_CHECKS(ZEK_BASIC_ENTRIES, ZEK_SUITE_COLUMN_2, ZEKBasicSuite3)
ZEK_SUITE_SLOT_CHECKS(ZEK_BASIC_ENTRIES, ZEK_SUITE_COLUMN_3, ZEKBasicSuite4)
ZEK_SUITE_SLOT_CHECKS(ZEK_BASIC_ENTRIES, ZEK_SUITE_COLUMN_4, ZEKBasicSuite5)
ZEK_SUITE_SLOT_CHECKS(ZEK_BASIC_ENTRIES, ZEK_SUITE_COLUMN_5, ZEKBasicSuite6)
ZEK_SUITE_SLOT_CHECKS(ZEK_BASIC_ENTRIES, ZEK_SUITE_COLUMN_6, ZEKBasicSuite7)
ZEK_SUITE_SLOT_CHECKS(ZEK_BASIC_ENTRIES, ZEK_SUITE_COLUMN_7, ZEKBasicSuite8)

#define ZEK_LAYOUT(cond) KX_STATIC_ASSERT(cond, #cond)
ZEK_LAYOUT(offsetof(ZEKFileFilter, count) == sizeof(void*));
ZEK_LAYOUT(offsetof(ZEKFileFilter, extensions) == sizeof(void*) + 2);
ZEK_LAYOUT(offsetof(ZEKFileFilterOld, count) == sizeof(void*));
ZEK_LAYOUT(sizeof(ZEKPoint) == 4);
#undef ZEK_LAYOUT

#ifdef __cplusplus
} /* extern "C" */
#endif
