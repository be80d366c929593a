// The host suite's entry functions, its published tables, its slot table and each entry's
// neutral result, all from its master list.
#pragma once

#include <zek/ZEKHostSuite.h>

#define ZEK_SUITE_LIST ZEK_HOST
#define ZEK_SUITE_NAME Host
#include "handles/SuiteTables.h"
