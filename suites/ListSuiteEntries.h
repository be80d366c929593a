// The list suite's entry functions, its published tables, its slot table and each entry's
// neutral result, all from its master list.
#pragma once

#include <zek/ZEKListSuite.h>

#include "suites/HandleSuiteEntry.h"
#include "suites/ListHandles.h"

#define ZEK_SUITE_LIST ZEK_LIST
#define ZEK_SUITE_NAME List
#include "handles/SuiteTables.h"
