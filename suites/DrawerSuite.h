// The drawer suite's entry functions, its published tables, its slot table and each entry's
// neutral result, all from its master list.
#pragma once

#include <zek/ZEKDrawerSuite.h>

#define ZEK_SUITE_LIST ZEK_DRAWER
#define ZEK_SUITE_NAME Drawer
#include "handles/SuiteTables.h"

static_assert(ZEKSpace::kDrawerSuiteSlots.size() == 72);
