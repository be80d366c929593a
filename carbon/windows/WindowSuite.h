// The window suite's entry functions, its published table, its slot table and each entry's
// neutral result, all from its master list.
#pragma once

#include <zek/ZEKWindowSuite.h>

#define ZEK_SUITE_LIST ZEK_WINDOW
#define ZEK_SUITE_NAME Window
#include "handles/SuiteTables.h"
