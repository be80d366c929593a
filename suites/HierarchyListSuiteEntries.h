// The hierarchy list suite's entry functions, its published tables, its slot table and each
// entry's neutral result, all from its master list.
#pragma once

#include <zek/ZEKHierarchyListSuite.h>

#include "suites/HandleSuiteEntry.h"
#include "suites/TreeHandles.h"

#define ZEK_SUITE_LIST ZEK_HIERARCHY_LIST
#define ZEK_SUITE_NAME HierarchyList
#include "handles/SuiteTables.h"
