// The dialog group suite's entry functions, its published tables, its slot table and each entry's
// neutral result, all from its master list.
#pragma once

#include <zek/ZEKDialogGroupSuite.h>

#define ZEK_SUITE_LIST ZEK_DIALOG_GROUP
#define ZEK_SUITE_NAME DialogGroup
#include "handles/SuiteTables.h"
