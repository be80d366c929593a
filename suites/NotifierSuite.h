// The notifier suite's entry functions, its published tables, its slot table and each entry's
// neutral result, all from its master list.
#pragma once

#include <zek/ZEKNotifierSuite.h>

#define ZEK_SUITE_LIST ZEK_NOTIFIER
#define ZEK_SUITE_NAME Notifier
#include "handles/SuiteTables.h"

static_assert(ZEKSpace::kNotifierSuiteSlots.size() == 5);
