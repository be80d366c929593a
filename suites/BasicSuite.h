// The basic suite's entry functions, its published tables, its slot table and each entry's
// neutral result, all from its master list.
#pragma once

#include <zek/ZEKBasicSuite.h>

#define ZEK_SUITE_LIST ZEK_BASIC
#define ZEK_SUITE_NAME Basic
#include "handles/SuiteTables.h"

static_assert(ZEKSpace::kBasicSuiteSlots.size() == 57);
