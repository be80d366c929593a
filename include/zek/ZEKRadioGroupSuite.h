/* "ZEK Radio Group Suite" version 1: radio buttons of one dialog that turn each other off,
   wherever they sit in the item order. Every entry answers 0 on success; a null or stale handle
   or a null out pointer gives ZEK_RADIO_GROUP_ERR_PARM and leaves the outputs alone. Adding an
   item that is no radio button changes nothing and answers 0. */
#pragma once

#include <stdint.h>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEK_RADIO_GROUP_SUITE "ZEK Radio Group Suite"

#define ZEK_RADIO_GROUP_ERR_PARM ((KXErr)KX_FOURCC('P', 'a', 'r', 'm'))

#include <zek/detail/ZEKRadioGroupSuite.entries.h>

/* One procedure type per entry, ZEKRadioGroupEntry_<name>, and one table type per version. */
#define ZEK_SUITE_LIST ZEK_RADIO_GROUP
#define ZEK_SUITE_NAME RadioGroup
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
