// The list entry suite's entry functions, its published tables, its slot table and each entry's
// neutral result, all from its master list.
#pragma once

#include <zek/ZEKListEntrySuite.h>

#include "suites/HandleSuiteEntry.h"
#include "suites/TreeHandles.h"

#define ZEK_SUITE_LIST ZEK_LIST_ENTRY
#define ZEK_SUITE_NAME ListEntry
#include "handles/SuiteTables.h"
