// The entry suite's entry functions, its published tables, its slot table and each entry's
// neutral result, all from its master list.
#pragma once

#include <zek/ZEKEntrySuite.h>

#include "suites/HandleSuiteEntry.h"
#include "suites/ListHandles.h"

#define ZEK_SUITE_LIST ZEK_ENTRY
#define ZEK_SUITE_NAME Entry
#include "handles/SuiteTables.h"
