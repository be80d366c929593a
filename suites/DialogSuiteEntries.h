// The dialog suite's entry functions, its published tables, its slot table and each entry's
// neutral result, all from its master list.
#pragma once

#include <zek/ZEKDialogSuite.h>

#define ZEK_SUITE_LIST ZEK_DIALOG
#define ZEK_SUITE_NAME Dialog
#include "handles/SuiteTables.h"

static_assert(ZEKSpace::kDialogSuiteSlots.size() == 109);
