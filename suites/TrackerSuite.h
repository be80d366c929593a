// The tracker suite's entry functions, its published tables, its slot table and each entry's
// neutral result, all from its master list.
#pragma once

#include <zek/ZEKTrackerSuite.h>

#define ZEK_SUITE_LIST ZEK_TRACKER
#define ZEK_SUITE_NAME Tracker
#include "handles/SuiteTables.h"
