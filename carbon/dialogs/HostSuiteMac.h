// The Mac host suite's entry functions, its published tables, its slot table and each entry's
// neutral result, all from its master list.
#pragma once

#include <zek/ZEKMacHostSuite.h>

#define ZEK_SUITE_LIST ZEK_MAC_HOST
#define ZEK_SUITE_NAME MacHost
#include "handles/SuiteTables.h"
