// The icon suite's entry functions, its published tables, its slot table and each entry's
// neutral result, all from its master list.
#pragma once

#include <zek/ZEKIconSuite.h>

#define ZEK_SUITE_LIST ZEK_ICON
#define ZEK_SUITE_NAME Icon
#include "handles/SuiteTables.h"
