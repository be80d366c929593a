// The window suite's entry functions and tables.
#pragma once

#include <ryx/RYXWindowSuite.h>

#define ZEK_SUITE_LIST RYX_WINDOW
#define ZEK_SUITE_NAME Window
#include "toolkit/suites/kxryx_SuiteTables.h"
