/* "ZEK Hierarchy List Suite", versions 1 to 5: the tables through which plug-ins drive one level
   of a tree of entries shown by a hierarchy list box item. Each version's struct names its
   entries in table order. */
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

#define ZEK_HIERARCHY_LIST_SUITE "ZEK Hierarchy List Suite"

#include <zek/detail/ZEKHierarchyListSuite.entries.h>

/* One procedure type per entry, ZEKHierarchyListEntry_<name>, and one table type per version. */
#define ZEK_SUITE_LIST ZEK_HIERARCHY_LIST
#define ZEK_SUITE_NAME HierarchyList
#include <zek/detail/ZEKSuiteTypes.h>

#ifdef __cplusplus
} /* extern "C" */
#endif
